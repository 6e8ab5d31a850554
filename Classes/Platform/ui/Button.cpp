/*
 * Measures and draws a button from the values its current state selects. Both paths put the image
 * left of the title with the same gap, so they must change together. Drawing goes from the
 * background to the image to the title, each fainter when the button is disabled.
 */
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

// The proposed size is ignored and neither set of insets is added; a caller that wants padding
// adds it.
Size Button::sizeThatFits(Size) const {
  const TextStyle style{titleFont_, titleColor(state()), TextAlignment::Left, LineBreakMode::Clip, 1};
  const Size text = TextLayout::measure(currentTitle(), style, {0, 0});
  const Size picture = currentImage().size();
  // The gap counts only between two things, so a lone image or title gets none.
  const double gap = text.width > 0 && picture.width > 0 ? kImageTitleGap : 0;
  return {text.width + picture.width + gap, std::max(text.height, picture.height)};
}

void Button::draw(cairo_t* cr) const {
  const double fade = isEnabled() ? 1.0 : 0.5;
  currentBackgroundImage().draw(cr, bounds(), fade);
  // The content (image and title) is placed within the title insets.
  const Rect whole = bounds();
  const EdgeInsets inset = titleInsets_;
  const Rect area{whole.x() + inset.left, whole.y() + inset.top,
                  std::max(0.0, whole.width() - inset.left - inset.right),
                  std::max(0.0, whole.height() - inset.top - inset.bottom)};

  const TextStyle style{titleFont_, titleColor(state()), TextAlignment::Left, LineBreakMode::TruncateTail, 1};
  const std::string title = currentTitle();
  const Size text = TextLayout::measure(title, style, {0, 0});
  const Image picture = currentImage();
  const Size pictureSize = picture.size();
  const double gap = text.width > 0 && pictureSize.width > 0 ? kImageTitleGap : 0;
  // In an area 100 wide, an image of 20 and a text of 40 make 62; centred, they start 19 from the
  // left and the title at 41.
  const double contentWidth = std::min(area.width(), pictureSize.width + gap + text.width);
  double left = area.x();
  if (contentAlignment_ == TextAlignment::Center) left += (area.width() - contentWidth) / 2;
  if (contentAlignment_ == TextAlignment::Right) left += area.width() - contentWidth;

  if (!picture.isEmpty()) {
    // An image larger than the space inside its insets is scaled down into it.
    const EdgeInsets in = imageInsets_;
    const double w = std::min(pictureSize.width, std::max(0.0, area.width() - in.left - in.right));
    const double h = std::min(pictureSize.height, std::max(0.0, area.height() - in.top - in.bottom));
    // Centres the image in the height its insets leave: 44 high with a top inset of 4 and an image
    // of 20 gives 4 + 20 / 2 = 14.
    const double top = area.y() + in.top + (area.height() - in.top - in.bottom - h) / 2;
    picture.draw(cr, {left + in.left, top, w, h}, fade);
    left += in.left + w + in.right + gap;
  }
  if (!title.empty()) {
    TextStyle shown = style;
    // Multiplies the colour's own alpha, so a half-clear title on a disabled button is drawn at
    // 0.25.
    shown.color = shown.color.withAlpha(shown.color.alpha * fade);
    TextLayout::draw(cr, title, shown, {left, area.y(), std::max(0.0, area.maxX() - left), area.height()});
  }
}

}  // namespace ui
