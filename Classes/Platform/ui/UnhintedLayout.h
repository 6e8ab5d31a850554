#pragma once

#include <pango/pango.h>

#include <memory>

typedef struct _cairo cairo_t;

namespace ui {

// A pango layout whose metrics are not hinted, so that text measures the
// same at every drawing scale (1x, 2x, a scaled web page).
class UnhintedLayout {
 public:
  struct Deleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
  };
  using Pointer = std::unique_ptr<PangoLayout, Deleter>;

  static Pointer create(cairo_t* cr);
  // A small context to measure against when nothing is being drawn.
  static cairo_t* measuringContext();
};

}  // namespace ui
