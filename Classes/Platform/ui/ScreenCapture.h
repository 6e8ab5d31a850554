#pragma once

#include <string>

namespace ui {

class Window;

// A picture of everything a window shows (pages, bars, toasts, overlays),
// drawn by the renderer.
class ScreenCapture {
 public:
  // The window as PNG bytes at the scale in pixels per point (1 gives the
  // window's size in points as its size in pixels); empty on failure.
  static std::string pngOfWindow(Window& window, double scale = 1.0);
  // The same of the application's key window; empty when there is none.
  static std::string pngOfKeyWindow(double scale = 1.0);
};

}  // namespace ui
