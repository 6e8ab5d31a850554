#pragma once

#include <cstdint>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class View;
class Window;

// A frame drawn while a blocking request waits. The loop's work is half
// done then (a list being reloaded may have let go of its rows while it
// waits for its heights), so the picture of the last whole frame stands
// and only what moves is drawn over it: a spinner added since that picture,
// with whatever it came in (an overlay's box), is drawn over the picture as
// it is; one that was in the picture is drawn again, inside its own
// rectangle, with its surroundings as they are now.
class WaitFrame {
 public:
  // The context's user space is in points; the picture is in the context's
  // pixels and was drawn at the display revision given.
  static void paint(cairo_t* cr, cairo_surface_t* picture, Window& window, std::uint64_t pictureRevision);

 private:
  // The view's outermost ancestor (or itself) added after the picture, or null.
  static View* addedSince(View& view, std::uint64_t pictureRevision);
  static void drawOver(cairo_t* cr, View& view);
  static void redrawWithin(cairo_t* cr, Window& window, const View& view);
};

}  // namespace ui
