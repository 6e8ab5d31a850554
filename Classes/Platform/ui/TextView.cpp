#include "ui/TextView.h"

#include "ui/TextLayout.h"

namespace ui {

TextView::TextView() = default;

TextView::TextView(Rect frame) : ScrollView(frame) {}

void TextView::setText(std::string text) {
  text_ = std::move(text);
  textChanged();
}

void TextView::setFont(Font font) {
  style_.font = std::move(font);
  textChanged();
}

void TextView::setTextColor(Color color) { changeDrawn(style_.color, color); }

void TextView::setTextAlignment(TextAlignment alignment) {
  style_.alignment = alignment;
  textChanged();
}

void TextView::setDataDetectorTypes(unsigned types) {
  detectorTypes_ = types;
  textChanged();
}

std::string TextView::linkAtPoint(Point) const { return {}; }

void TextView::setFrame(Rect frame) {
  ScrollView::setFrame(frame);
  textChanged();
}

View* TextView::hitTest(Point point) { return ScrollView::hitTest(point); }

bool TextView::performTap() { return false; }

void TextView::touchesBegan(const TouchList& touches) { ScrollView::touchesBegan(touches); }

void TextView::draw(cairo_t* cr) const {
  TextLayout::drawFromTop(cr, text_, style_, {{0, 0}, {bounds().width(), contentSize().height}});
}

void TextView::textChanged() {
  const Size size = TextLayout::measure(text_, style_, {frame().width(), 0});
  setContentSize({frame().width(), size.height});
}

}  // namespace ui
