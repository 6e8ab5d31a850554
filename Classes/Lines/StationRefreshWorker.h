#pragma once

#include <functional>
#include <string>

#include "PageTimer.h"

// The station page's refresh: one repeating page timer, started anew each
// time a section is opened (the new one replaces the old, so one runs per
// page), paused while the page is away and stopped with it. Each tick
// reads the shared open-section value and, when a section is open, hands
// it to the page on the main queue; while none is open a tick does nothing.
class StationRefreshWorker {
 public:
  using Refresh = std::function<void(const std::string& section)>;

  explicit StationRefreshWorker(ui::ViewController& page) : timer_(page) {}

  // Starts the timer with the rider's refresh interval; its first tick
  // comes one interval from now.
  void start(Refresh refresh);
  void stop() { timer_.stop(); }

  bool isRunning() const { return timer_.isRunning(); }
  double interval() const { return timer_.interval(); }

 private:
  PageTimer timer_;
};
