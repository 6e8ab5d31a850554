/*
 * Chooses the picture to show and works out where it lands. imageRect places it by content mode,
 * and draw paints it there, clipping to the bounds for AspectFill.
 */
#include "ui/ImageView.h"

#include <cairo.h>

#include <algorithm>

namespace ui {

ImageView::ImageView(const Image& image) : View(Rect{{0, 0}, image.size()}), image_(image) {
  setUserInteractionEnabled(false);
}

const Image& ImageView::shownImage() const {
  // Without a highlighted picture the normal one stays visible while highlighted.
  return highlighted_ && !highlightedImage_.isEmpty() ? highlightedImage_ : image_;
}

Rect ImageView::imageRect() const {
  const Rect area = bounds();
  const Size picture = shownImage().size();
  // An empty picture would make the divisions below divide by zero.
  if (picture.isEmpty()) return area;
  switch (contentMode_) {
    case ContentMode::ScaleToFill: return area;
    case ContentMode::AspectFit:
    case ContentMode::AspectFill: {
      const double sx = area.width() / picture.width;
      const double sy = area.height() / picture.height;
      // A 200 by 100 picture in a 100 by 100 area has ratios 0.5 and 1. AspectFit takes 0.5 and
      // shows 100 by 50, 25 down; AspectFill takes 1 and starts 50 left of the area.
      const double s = contentMode_ == ContentMode::AspectFit ? std::min(sx, sy) : std::max(sx, sy);
      const Size shown{picture.width * s, picture.height * s};
      return {area.midX() - shown.width / 2, area.midY() - shown.height / 2, shown.width, shown.height};
    }
    case ContentMode::Center:
      return {area.midX() - picture.width / 2, area.midY() - picture.height / 2, picture.width, picture.height};
    case ContentMode::TopLeft: return {area.origin, picture};
  }
  return area;
}

void ImageView::draw(cairo_t* cr) const {
  const Image& picture = shownImage();
  if (picture.isEmpty()) return;
  cairo_save(cr);
  if (contentMode_ == ContentMode::AspectFill) {
    const Rect area = bounds();
    cairo_rectangle(cr, area.x(), area.y(), area.width(), area.height());
    cairo_clip(cr);
  }
  picture.draw(cr, imageRect());
  cairo_restore(cr);
}

}  // namespace ui
