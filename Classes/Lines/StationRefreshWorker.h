#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Timer;
}

// The station page's refresh: one repeating timer on the main run loop,
// started anew each time a section is opened (the new one replaces the
// old, so one runs per page). Each tick reads the shared open-section
// value and, when a section is open, hands it to the page on the main
// queue; while none is open a tick does nothing. The timer holds only
// what the page gives it, so it keeps no page alive.
class StationRefreshWorker {
 public:
  using Refresh = std::function<void(const std::string& section)>;

  StationRefreshWorker() = default;
  ~StationRefreshWorker();
  StationRefreshWorker(const StationRefreshWorker&) = delete;
  StationRefreshWorker& operator=(const StationRefreshWorker&) = delete;

  // Stops the running timer and starts one with the rider's refresh
  // interval; its first tick comes one interval from now.
  void start(Refresh refresh);
  // Leaving the page: the next tick moves to the far future.
  void pause();
  // Back on the page: a tick at once, then every interval.
  void resume();
  void stop();

  bool isRunning() const;
  double interval() const;

 private:
  std::shared_ptr<platform::Timer> timer_;
};
