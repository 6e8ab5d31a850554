/*
 * Lays a window out, draws it through the renderer onto an in-memory cairo surface and returns the
 * encoded PNG bytes; a scale or pixel size that is not positive gives an empty string.
 */
#include "ui/ScreenCapture.h"

#include "ui/Application.h"
#include "ui/PngCodec.h"
#include "ui/Renderer.h"
#include "ui/Window.h"

#include <cairo.h>

#include <cmath>

namespace ui {

std::string ScreenCapture::pngOfWindow(Window& window, double scale) {
  if (scale <= 0) return {};
  window.layoutTree();
  const Rect bounds = window.bounds();
  // Sizes round to the nearest pixel: 375 points at scale 1.5 are 562.5, so 563 pixels.
  const int width = static_cast<int>(std::lround(bounds.width() * scale));
  const int height = static_cast<int>(std::lround(bounds.height() * scale));
  if (width <= 0 || height <= 0) return {};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  Renderer::render(cr, window);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::string bytes = PngCodec::encode(surface);
  cairo_surface_destroy(surface);
  return bytes;
}

std::string ScreenCapture::pngOfKeyWindow(double scale) {
  const auto& window = Application::shared().keyWindow();
  return window ? pngOfWindow(*window, scale) : std::string();
}

}  // namespace ui
