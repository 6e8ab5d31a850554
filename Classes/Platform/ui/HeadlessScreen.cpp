/*
 * Keeps an offscreen picture of the key window, redrawn on a repeating timer when the display
 * revision has moved. start draws the first frame at once, and writeWaitFrame later builds its PNG
 * on the last picture without laying the window out again.
 */
#include "ui/HeadlessScreen.h"

#include "RunLoop.h"
#include "Timer.h"
#include "ui/Application.h"
#include "ui/WaitFrame.h"
#include "ui/Window.h"

#include <cairo.h>

#include <cmath>

namespace ui {

HeadlessScreen::HeadlessScreen(double scale) : scale_(scale) {}

HeadlessScreen::~HeadlessScreen() {
  // The timer's callback holds a bare this, so it is stopped before the members go.
  platform::Timer::invalidate(timer_);
  if (picture_) cairo_surface_destroy(picture_);
}

void HeadlessScreen::start() {
  if (timer_) return;
  timer_ = platform::Timer::scheduled(platform::RunLoop::main(), DisplayChanges::kFrameInterval, true,
                                      [this](platform::Timer&) { frame(); });
  frame();
}

void HeadlessScreen::frame() {
  auto window = Application::shared().keyWindow();
  if (!window || (picture_ && DisplayChanges::revision() == pictureRevision_)) return;
  if (!picture_) {
    const Size size = window->frame().size;
    // Sized once, in pixels: a 320 by 480 point window at scale 2 gives 640 by 960. Later frames
    // draw into the same surface.
    picture_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(size.width * scale_)),
                                          static_cast<int>(std::lround(size.height * scale_)));
  }
  cairo_t* cr = cairo_create(picture_);
  cairo_scale(cr, scale_, scale_);
  Renderer::render(cr, *window);
  cairo_destroy(cr);
  cairo_surface_flush(picture_);
  // Read after drawing: laying the tree out changes it too, and that is drawn.
  pictureRevision_ = DisplayChanges::revision();
}

bool HeadlessScreen::writeWaitFrame(const std::string& path) const {
  auto window = Application::shared().keyWindow();
  if (!window) return false;
  return Renderer::writePng(window->frame().size, scale_, path, [&](cairo_t* cr) {
    if (picture_) WaitFrame::paint(cr, picture_, *window, pictureRevision_);
    else Renderer::renderAsLaidOut(cr, *window);
  });
}

}  // namespace ui
