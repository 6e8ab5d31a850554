#include "FeedbackMessageView.h"

#include "FeedbackMessageRules.h"
#include "ui/TextLayout.h"

namespace {

ui::TextStyle wrappedStyle(ui::Font font, ui::Color color) {
  return ui::TextStyle{std::move(font), color, ui::TextAlignment::Left, ui::LineBreakMode::WordWrap, 0};
}

}  // namespace

FeedbackMessageView::FeedbackMessageView(ui::Rect frame) : ui::TextField(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  setBorder(ui::Color::whiteColor(), kBorderWidth);
  setCornerRadius(kCornerRadius);
  setFont(ui::Font::system(kFontSize));
  setReturnKeyType(ReturnKey::Done);
}

bool FeedbackMessageView::acceptsChange(ui::TextRange range, const std::string& replacement) {
  if (FeedbackMessageRules::isLineBreak(replacement)) {
    resignFirstResponder();
    return false;
  }
  return FeedbackMessageRules::allowsChange(text(), range, replacement);
}

double FeedbackMessageView::textHeight(const std::string& text, double width) {
  return ui::TextLayout::measure(text, wrappedStyle(ui::Font::system(kFontSize), ui::Color::blackColor()), {width, 0})
      .height;
}

void FeedbackMessageView::draw(cairo_t* cr) const {
  const ui::Rect inner = bounds().insetBy(kTextInset, kTextInset);
  ui::TextLayout::drawFromTop(cr, text(), wrappedStyle(font(), textColor()), inner);
}
