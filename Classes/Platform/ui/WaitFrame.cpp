/*
 * Builds a frame from a finished picture, then draws each moving view over it, either whole with
 * its newly added ancestors or clipped to its own rectangle.
 */
#include "ui/WaitFrame.h"

#include "ui/DisplayChanges.h"
#include "ui/Renderer.h"
#include "ui/Window.h"

#include <cairo.h>

namespace ui {

void WaitFrame::paint(cairo_t* cr, cairo_surface_t* picture, Window& window, std::uint64_t pictureRevision) {
  cairo_save(cr);
  // The picture is in pixels, so the scale to points is dropped here and restored before the views
  // are drawn.
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  for (View* moving : DisplayChanges::movingOn(window)) {
    if (View* added = addedSince(*moving, pictureRevision)) drawOver(cr, *added);
    else redrawWithin(cr, window, *moving);
  }
}

View* WaitFrame::addedSince(View& view, std::uint64_t pictureRevision) {
  View* outermost = nullptr;
  for (View* v = &view; v; v = v->superview()) {
    // No early exit: the last match on the way up is the outermost one.
    if (v->addedRevision() > pictureRevision) outermost = v;
  }
  return outermost;
}

void WaitFrame::drawOver(cairo_t* cr, View& view) {
  cairo_save(cr);
  // The renderer places a view by its frame, in its superview's space.
  if (const View* parent = view.superview()) {
    const Point origin = parent->convertToWindow({0, 0});
    cairo_translate(cr, origin.x, origin.y);
  }
  Renderer::renderView(cr, view);
  cairo_restore(cr);
}

void WaitFrame::redrawWithin(cairo_t* cr, Window& window, const View& view) {
  const Rect area = view.frameInWindow();
  cairo_save(cr);
  cairo_rectangle(cr, area.x(), area.y(), area.width(), area.height());
  cairo_clip(cr);
  // Draws the whole window without a new layout; the clip confines it to the moving view's
  // rectangle.
  Renderer::renderAsLaidOut(cr, window);
  cairo_restore(cr);
}

}  // namespace ui
