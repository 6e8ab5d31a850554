#pragma once

#include <cairo.h>

#include "ui/Renderer.h"
#include "ui/Window.h"

// A canvas of the window's size at 2x that a benchmark draws the window
// into, laid out and rendered as the live window draws a frame.
class WindowCanvas {
 public:
  WindowCanvas()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(ui::Window::kScreenWidth * kScale),
                                            static_cast<int>(ui::Window::kScreenHeight * kScale))) {}
  ~WindowCanvas() { cairo_surface_destroy(surface_); }
  WindowCanvas(const WindowCanvas&) = delete;
  WindowCanvas& operator=(const WindowCanvas&) = delete;

  void draw(ui::Window& window) {
    cairo_t* cr = cairo_create(surface_);
    cairo_scale(cr, kScale, kScale);
    ui::Renderer::render(cr, window);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
  }

 private:
  static constexpr double kScale = ui::Renderer::kDefaultScale;
  cairo_surface_t* surface_;
};
