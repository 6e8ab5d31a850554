#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/DisplayChanges.h"
#include "ui/Renderer.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {
class Timer;
}

namespace ui {

class Window;

// The screen of the headless face. The live window lays itself out and
// draws every frame in which something changed, and keeps that picture: the
// frames it draws while a blocking request holds the loop stand on it
// (WaitFrame). This screen keeps the same picture offscreen, on the same
// frames of the loop's clock, so that a shot taken while the application
// waits shows what the window shows then.
class HeadlessScreen {
 public:
  explicit HeadlessScreen(double scale = Renderer::kDefaultScale);
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  // From now on a frame every DisplayChanges::kFrameInterval of the main run loop.
  void start();
  // Lays the key window out and draws it into the picture, when something
  // changed since the last frame.
  void frame();
  // A PNG of the frame the window draws while a blocking request waits: the
  // picture, with what moves drawn over it. Tells whether it was written.
  bool writeWaitFrame(const std::string& path) const;

 private:
  double scale_;
  cairo_surface_t* picture_ = nullptr;
  std::uint64_t pictureRevision_ = 0;
  std::shared_ptr<platform::Timer> timer_;
};

}  // namespace ui
