#pragma once

#include <functional>
#include <memory>

#include "PageOwner.h"

namespace platform {
class Timer;
}

// A repeating timer that belongs to a page. It follows the page by itself:
// paused while the page is away, resumed when it comes back (a tick at once,
// then every interval), stopped for good when the page is let go. A tick
// runs only while the page exists, and holds it for the tick's length.
// A timer of a panel (a view) has no page to follow and is run by hand.
class PageTimer {
 public:
  using Tick = std::function<void()>;

  explicit PageTimer(ui::ViewController& page);
  explicit PageTimer(ui::View& panel);
  ~PageTimer();
  PageTimer(const PageTimer&) = delete;
  PageTimer& operator=(const PageTimer&) = delete;

  // Replaces a running timer; the first tick comes one interval from now.
  void start(double interval, Tick tick);
  void pause();
  void resume();
  void stop();

  bool isRunning() const;
  double interval() const;
  const std::shared_ptr<platform::Timer>& timer() const { return timer_; }

 private:
  void followPage();

  PageOwner owner_;
  std::shared_ptr<platform::Timer> timer_;
};
