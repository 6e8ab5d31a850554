#pragma once

#include "SdlEventSource.h"
#include "ScreenShake.h"
#include "SdlScreen.h"
#include "desktop/OpenedUrlNotice.h"
#include "desktop/TouchInput.h"
#include "ui/DisplayChanges.h"

#include <cstdint>
#include <memory>
#include <optional>

union SDL_Event;

namespace platform {
class Timer;
}

// The application in its SDL window: the run loop pumps the window's
// events (mouse as touches, wheel as scrolling, keyboard and input method
// text into the field being edited). The screen is looked at every frame
// and drawn only when something changed (input, a view, the tree) or a
// view moves with the clock (a spinner, a marquee, a shake). While a
// blocking request waits, frames go on being drawn and every event that
// arrives (taps, keys, drags, closing the window) waits in SDL's queue; it
// is handled after the request, in order, on what is then on screen, as a
// phone queues the touches made while its main thread is busy. Tones play on the computer's audio output when it has one;
// a vibration shakes the screen. A picture dropped on the window goes to
// the QR scanner screen, and an address handed to the system to open (a
// telephone number, a web page) is shown in a banner.
class DesktopSession {
 public:
  // How often the screen is looked at.
  static constexpr double kFrameInterval = ui::DisplayChanges::kFrameInterval;

  // The window opens at the scale (1 or 2), or at the one the display has room for.
  explicit DesktopSession(std::optional<int> scale = std::nullopt);
  ~DesktopSession();

  // Starts drawing the window and taking its input on the main loop, so
  // that anything running the loop (a script) shows in the window.
  void show();
  // Shows the window if needed and runs until it is closed; returns the
  // exit code.
  int run();

 private:
  void handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void handlePositionKey(int key);
  void frame();
  // Draws when something changed or moves; while a blocking request waits,
  // over the last whole frame and without layout, since laying out could
  // reach the waiting code.
  void drawIfChanged(bool layOut);
  // The hook of platform::BlockingWait.
  void drawWhileWaiting();
  void followFirstResponder();

  SdlScreen screen_;
  SdlEventSource events_;
  desktop::TouchInput touches_;
  ScreenShake shake_;
  // Addresses the application asks the system to open, shown as a banner.
  desktop::OpenedUrlNotice urlNotice_;
  // The shake's offset of the last frame drawn.
  double shownOffset_ = 0;
  std::shared_ptr<platform::Timer> frameTimer_;
  bool dirty_ = true;
  std::uint64_t drawnRevision_ = 0;
  bool drawnWithoutLayout_ = false;
  // The revision of the last whole frame, over which a wait's frames draw.
  std::uint64_t pictureRevision_ = 0;
  double lastDraw_ = 0;
};
