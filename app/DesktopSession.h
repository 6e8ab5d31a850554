#pragma once

#include "SdlEventSource.h"
#include "ScreenShake.h"
#include "SdlScreen.h"
#include "desktop/TouchInput.h"

#include <memory>

union SDL_Event;

namespace platform {
class Timer;
}

// The application in its SDL window: the run loop pumps the window's
// events (mouse as touches, wheel as scrolling, keyboard and input method
// text into the field being edited) and the screen is redrawn soon after
// any input and a few times a second otherwise, for what the loop changed.
// Tones play on the computer's audio output when it has one; a vibration
// shakes the screen.
class DesktopSession {
 public:
  // How often the screen is looked at, and the longest it goes undrawn.
  static constexpr double kFrameInterval = 1.0 / 30;
  static constexpr double kIdleRedrawInterval = 0.2;

  DesktopSession();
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
  void frame();
  void followFirstResponder();

  SdlScreen screen_;
  SdlEventSource events_;
  desktop::TouchInput touches_;
  ScreenShake shake_;
  // The shake's offset of the last frame drawn.
  double shownOffset_ = 0;
  std::shared_ptr<platform::Timer> frameTimer_;
  bool dirty_ = true;
  double lastDraw_ = 0;
};
