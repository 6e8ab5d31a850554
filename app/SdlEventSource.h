#pragma once

#include "EventSource.h"

#include <functional>

union SDL_Event;

// The window's input as a source of the run loop: each pump waits at most
// the loop's time for SDL's first event and hands every waiting event to
// the handler.
class SdlEventSource : public platform::EventSource {
 public:
  using Handler = std::function<void(const SDL_Event&)>;

  explicit SdlEventSource(Handler handler) : handler_(std::move(handler)) {}

  void pump(double maxWaitSeconds) override;
  bool busy() const override { return false; }

 private:
  Handler handler_;
};
