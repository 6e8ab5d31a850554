#include "ui/Button.h"

#include "ui/TextLayout.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kImageTitleGap = 2;

}  // namespace

Color Button::titleColor(unsigned state) const {
  return lookup(titleColors_, state).value_or(Color::whiteColor());
}

Size Button::sizeThatFits(Size) const {
  const TextStyle style{titleFont_, titleColor(state()), TextAlignment::Left, LineBreakMode::Clip, 1};
  const Size text = TextLayout::measure(currentTitle(), style, {0, 0});
  const Size picture = currentImage().size();
  const double gap = text.width > 0 && picture.width > 0 ? kImageTitleGap : 0;
  return {text.width + picture.width + gap, std::max(text.height, picture.height)};
}

void Button::draw(cairo_t* cr) const {
  const Rect area = bounds();
  const double fade = isEnabled() ? 1.0 : 0.5;
  currentBackgroundImage().draw(cr, area, fade);

  const TextStyle style{titleFont_, titleColor(state()), TextAlignment::Left, LineBreakMode::TruncateTail, 1};
  const std::string title = currentTitle();
  const Size text = TextLayout::measure(title, style, {0, 0});
  const Image picture = currentImage();
  const Size pictureSize = picture.size();
  const double gap = text.width > 0 && pictureSize.width > 0 ? kImageTitleGap : 0;
  const double contentWidth = std::min(area.width(), pictureSize.width + gap + text.width);
  double left = area.x();
  if (contentAlignment_ == TextAlignment::Center) left += (area.width() - contentWidth) / 2;
  if (contentAlignment_ == TextAlignment::Right) left += area.width() - contentWidth;

  if (!picture.isEmpty()) {
    // An image larger than the button is scaled down into it.
    const double w = std::min(pictureSize.width, area.width());
    const double h = std::min(pictureSize.height, area.height());
    picture.draw(cr, {left, area.y() + (area.height() - h) / 2, w, h}, fade);
    left += w + gap;
  }
  if (!title.empty()) {
    TextStyle shown = style;
    shown.color = shown.color.withAlpha(shown.color.alpha * fade);
    TextLayout::draw(cr, title, shown, {left, area.y(), std::max(0.0, area.maxX() - left), area.height()});
  }
}

}  // namespace ui
