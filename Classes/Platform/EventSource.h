#pragma once

namespace platform {

// Something outside the loop that delivers events into it (network sockets,
// window input). The loop lets each source wait for at most the given time
// and dispatch what arrived; a source never blocks longer than that.
class EventSource {
 public:
  virtual ~EventSource() = default;
  virtual void pump(double maxWaitSeconds) = 0;
  // True while the source has work under way that will deliver an event.
  virtual bool busy() const = 0;
};

}  // namespace platform
