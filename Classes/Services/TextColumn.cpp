/*
 * Measures wrapped text and sizes a scroll view's content around it.
 */
#include "TextColumn.h"

#include <algorithm>

#include "ui/ScrollView.h"
#include "ui/TextLayout.h"

double TextColumn::wrappedHeight(const std::string& text, double fontSize, double width) {
  const ui::TextStyle style{ui::Font::system(fontSize), ui::Color::blackColor(), ui::TextAlignment::Left,
                            ui::LineBreakMode::WordWrap, 0};
  return ui::TextLayout::measure(text, style, {width, 0}).height;
}

void TextColumn::fitContent(ui::ScrollView& view, double textsBottom) {
  const ui::Size area = view.frame().size;
  // A view 400 high gets content 410 high for texts ending at 300, and 610 for texts ending at
  // 600.
  view.setContentSize({area.width, std::max(area.height, textsBottom) + kBottomMargin});
}
