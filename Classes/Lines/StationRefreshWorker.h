#pragma once

#include <functional>
#include <optional>

#include "PageTimer.h"

// The station page's refresh: one repeating page timer, started anew each
// time a section is opened (the new one replaces the old, so one runs per
// page), paused while the page is away and stopped with it. Each tick
// hands the section it was started for to the page on the main queue;
// once that section is closed the ticks do nothing until another opens.
class StationRefreshWorker {
 public:
  using Refresh = std::function<void(int section)>;

  explicit StationRefreshWorker(ui::ViewController& page) : timer_(page) {}

  // Starts the timer for this section with the rider's refresh interval;
  // its first tick comes one interval from now.
  void start(int section, Refresh refresh);
  // The section closed: the timer keeps ticking, to no effect.
  void sectionClosed() { section_.reset(); }
  void stop() { timer_.stop(); }

  bool isRunning() const { return timer_.isRunning(); }
  double interval() const { return timer_.interval(); }

 private:
  PageTimer timer_;
  std::optional<int> section_;
};
