#pragma once

#include "ui/ScrollView.h"
#include "ui/TextLinkDetector.h"
#include "ui/TextStyle.h"
#include "ui/UnhintedLayout.h"

#include <string>
#include <vector>

namespace ui {

// A read-only text in a font, colour and alignment, wrapped to the view's
// width and scrolled when it is taller. With link detection on, the web
// addresses and telephone numbers in it are drawn underlined and a tap on
// one opens it through the application ("http://…", "tel:…"). It is never
// editable.
class TextView : public ScrollView {
 public:
  // Which kinds of links are found in the text.
  enum DataDetectorTypes : unsigned {
    DetectNone = 0,
    DetectLinks = TextLinkDetector::WebAddresses,
    DetectPhoneNumbers = TextLinkDetector::PhoneNumbers,
    DetectAll = DetectLinks | DetectPhoneNumbers
  };

  TextView();
  explicit TextView(Rect frame);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  Font font() const { return style_.font; }
  void setFont(Font font);
  Color textColor() const { return style_.color; }
  void setTextColor(Color color);
  TextAlignment textAlignment() const { return style_.alignment; }
  void setTextAlignment(TextAlignment alignment);
  unsigned dataDetectorTypes() const { return detectorTypes_; }
  void setDataDetectorTypes(unsigned types);
  // Pages say that the text is not editable; it never is.
  bool isEditable() const { return false; }
  void setEditable(bool) {}

  // The address a tap at the point (in this view's coordinates) opens, or empty.
  std::string linkAtPoint(Point point) const;

  // Room between the view's edges and its text.
  static constexpr double kTopInset = 8;
  static constexpr double kSideInset = 5;

  void setFrame(Rect frame) override;
  bool performTap() override;
  bool handlesTap() const override { return !links_.empty(); }
  void touchesBegan(const TouchList& touches) override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "TextView"; }
  std::string displayedText() const override { return text_; }

 private:
  void textChanged();
  UnhintedLayout::Pointer makeLayout(cairo_t* cr) const;

  std::string text_;
  TextStyle style_{Font::system(12), Color::blackColor(), TextAlignment::Left, LineBreakMode::WordWrap, 0};
  unsigned detectorTypes_ = DetectNone;
  std::vector<TextLinkDetector::Link> links_;
  // Where the latest finger went down, in content coordinates.
  Point touchPoint_;
};

}  // namespace ui
