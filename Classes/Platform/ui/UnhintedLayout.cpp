/*
 * Creates pango layouts with hinting off and supplies a shared cairo context for measuring without
 * a drawing target.
 */
#include "ui/UnhintedLayout.h"

#include <cairo.h>
#include <pango/pangocairo.h>

namespace ui {

UnhintedLayout::Pointer UnhintedLayout::create(cairo_t* cr) {
  Pointer layout(pango_cairo_create_layout(cr));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
  cairo_font_options_destroy(options);
  // Tells the layout that its context's font options changed, so that it drops anything worked out
  // with the old ones.
  pango_layout_context_changed(layout.get());
  return layout;
}

// Created on first use and kept for the program's life; callers must not destroy it.
cairo_t* UnhintedLayout::measuringContext() {
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  static cairo_t* cr = cairo_create(surface);
  return cr;
}

}  // namespace ui
