/*
 * Fills a triangle as large as the view's bounds from a stored colour and angle. The setters only
 * store a value and mark the display as changed, so the new look shows at the next draw.
 */
#include "CollapseClickArrow.h"

#include <cairo.h>

#include "ui/DisplayChanges.h"

void CollapseClickArrow::drawWithColor(const ui::Color& color) {
  arrowColor_ = color;
  ui::DisplayChanges::markChanged();
}

void CollapseClickArrow::setRotation(double radians) {
  rotation_ = radians;
  ui::DisplayChanges::markChanged();
}

void CollapseClickArrow::draw(cairo_t* cr) const {
  const ui::Rect area = bounds();
  cairo_save(cr);
  // Shifting the origin to the centre and back makes the turn pivot there, not at the corner.
  cairo_translate(cr, area.midX(), area.midY());
  cairo_rotate(cr, rotation_);
  cairo_translate(cr, -area.midX(), -area.midY());
  cairo_move_to(cr, area.x() + area.width(), area.y() + area.height() / 2);
  cairo_line_to(cr, area.x(), area.y() + area.height());
  cairo_line_to(cr, area.x(), area.y());
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, arrowColor_.red, arrowColor_.green, arrowColor_.blue, arrowColor_.alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}
