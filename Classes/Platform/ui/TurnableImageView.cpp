/*
 * Rotates the picture about the centre of its bounds by shifting the origin there, turning and
 * shifting back before ImageView paints.
 */
#include "ui/TurnableImageView.h"

#include <cairo.h>

namespace ui {

void TurnableImageView::draw(cairo_t* cr) const {
  if (rotation_ == 0) {
    ImageView::draw(cr);
    return;
  }
  const Rect area = bounds();
  cairo_save(cr);
  cairo_translate(cr, area.midX(), area.midY());
  cairo_rotate(cr, rotation_);
  cairo_translate(cr, -area.midX(), -area.midY());
  ImageView::draw(cr);
  cairo_restore(cr);
}

}  // namespace ui
