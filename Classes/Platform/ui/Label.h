#pragma once

#include "ui/TextStyle.h"
#include "ui/View.h"

#include <string>

namespace ui {

// A text in a font, colour and alignment over one or more lines; it can
// shrink its font to fit its width.
class Label : public View {
 public:
  Label() { setUserInteractionEnabled(false); }
  explicit Label(Rect frame) : View(frame) { setUserInteractionEnabled(false); }

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); DisplayChanges::markChanged(); }
  Font font() const { return style_.font; }
  void setFont(Font font) { style_.font = std::move(font); DisplayChanges::markChanged(); }
  Color textColor() const { return style_.color; }
  void setTextColor(Color color) { style_.color = color; DisplayChanges::markChanged(); }
  TextAlignment textAlignment() const { return style_.alignment; }
  void setTextAlignment(TextAlignment alignment) { style_.alignment = alignment; DisplayChanges::markChanged(); }
  int numberOfLines() const { return style_.numberOfLines; }
  void setNumberOfLines(int lines) { style_.numberOfLines = lines; DisplayChanges::markChanged(); }
  LineBreakMode lineBreakMode() const { return style_.lineBreak; }
  void setLineBreakMode(LineBreakMode mode) { style_.lineBreak = mode; DisplayChanges::markChanged(); }
  bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
  void setAdjustsFontSizeToFitWidth(bool adjusts) { adjustsFontSize_ = adjusts; DisplayChanges::markChanged(); }
  double minimumFontSize() const { return minimumFontSize_; }
  void setMinimumFontSize(double size) { minimumFontSize_ = size; DisplayChanges::markChanged(); }
  Color highlightedTextColor() const { return highlightedColor_; }
  void setHighlightedTextColor(Color color) { highlightedColor_ = color; DisplayChanges::markChanged(); }
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted) { highlighted_ = highlighted; DisplayChanges::markChanged(); }

  // The style the text is drawn with now: a single-line label that shrinks
  // to fit uses the largest font size with which its text fits its width.
  TextStyle effectiveStyle() const;

  Size sizeThatFits(Size size) const override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "Label"; }
  std::string displayedText() const override { return text_; }

 private:
  std::string text_;
  TextStyle style_{Font::system(17), Color::blackColor(), TextAlignment::Left, LineBreakMode::TruncateTail, 1};
  bool adjustsFontSize_ = false;
  double minimumFontSize_ = 0;
  Color highlightedColor_ = Color::clearColor();
  bool highlighted_ = false;
};

}  // namespace ui
