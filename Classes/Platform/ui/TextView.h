#pragma once

#include "ui/ScrollView.h"
#include "ui/TextStyle.h"

#include <string>
#include <vector>

namespace ui {

// A read-only text in a font, colour and alignment, wrapped to the view's
// width and scrolled when it is taller. With link detection on, the web
// addresses and telephone numbers in it are drawn underlined and a tap on
// one opens it through the application ("http://…", "tel:…").
class TextView : public ScrollView {
 public:
  // Which kinds of links are found in the text.
  enum DataDetectorTypes : unsigned { DetectNone = 0, DetectLinks = 1, DetectPhoneNumbers = 2, DetectAll = 3 };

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
  // Always read-only here; kept so that pages can say so.
  bool isEditable() const { return false; }
  void setEditable(bool) {}

  // The address a tap at the point (in this view's coordinates) opens, or empty.
  std::string linkAtPoint(Point point) const;

  void setFrame(Rect frame) override;
  View* hitTest(Point point) override;
  bool performTap() override;
  bool handlesTap() const override { return true; }
  void touchesBegan(const TouchList& touches) override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "TextView"; }
  std::string displayedText() const override { return text_; }

 private:
  void textChanged();

  std::string text_;
  TextStyle style_{Font::system(12), Color::blackColor(), TextAlignment::Left, LineBreakMode::WordWrap, 0};
  unsigned detectorTypes_ = DetectNone;
  // Where the last finger went down, in content coordinates.
  Point lastTouch_;
};

}  // namespace ui
