/*
 * Draws a rounded track and, over it, a fill whose width is the kept progress times the track's
 * width.
 */
#include "ui/ProgressView.h"

#include "ui/Painter.h"

#include <algorithm>

namespace ui {

namespace {

const Color kTrackColor = Color::white(0.85);
const Color kFillColor = Color::rgb(0, 122, 255);

}  // namespace

void ProgressView::setProgress(double progress) {
  // NaN fails the comparison and so becomes 0; 1.7 becomes 1.
  const double kept = progress > 0 ? std::min(progress, 1.0) : 0.0;
  // An unchanged value asks for no redraw.
  if (kept == progress_) return;
  progress_ = kept;
  DisplayChanges::markChanged();
}

void ProgressView::draw(cairo_t* cr) const {
  const Rect area = bounds();
  const double radius = area.height() / 2;
  Painter::fill(cr, area, kTrackColor, radius);
  if (progress_ <= 0) return;
  Rect filled = area;
  filled.size.width = area.width() * progress_;
  Painter::fill(cr, filled, kFillColor, radius);
}

}  // namespace ui
