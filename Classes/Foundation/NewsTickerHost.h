#pragma once

#include <memory>

namespace platform {
class Timer;
}
namespace ui {
class ViewController;
}

// The part of a page that shows the news ticker: its repeating 10 s timer
// and the three operations the timer and the strip's buttons send. A page
// derives from it beside its page class, hands itself to the constructor,
// and calls followPage() when its view has loaded: the strip is then shown
// each time the page is about to appear, the timer paused when it goes and
// stopped when it is let go. (A page may place the three calls itself:
// createNewsTimer(), showNewsBar() and pauseNewsTimer().)
//
// The timer holds the page only weakly and is stopped when the page goes,
// so a page that has left the stack is freed and never called again.
class NewsTickerHost {
 public:
  static constexpr double kTickInterval = 10;

  explicit NewsTickerHost(ui::ViewController& page) : page_(page) {}
  virtual ~NewsTickerHost();
  NewsTickerHost(const NewsTickerHost&) = delete;
  NewsTickerHost& operator=(const NewsTickerHost&) = delete;

  // Sent by the timer, the strip's tap area and its close button.
  virtual void refreshNewsBar();
  virtual void clickNewsBar();
  virtual void goCloseNews();

  const std::shared_ptr<platform::Timer>& newsTimer() const { return timer_; }

 protected:
  // Creates the timer and lets the page's appearances drive the ticker.
  void followPage();
  // Creates the timer, paused.
  void createNewsTimer();
  // Builds the strip, lets the page's lists scroll clear of it, and resumes
  // the timer, which then fires at once and every interval after: each
  // appearance advances the ticker twice.
  void showNewsBar();
  void pauseNewsTimer();
  // Stops the timer for good (the page is being let go).
  void stopNewsTimer();

 private:
  ui::ViewController& page_;
  std::shared_ptr<platform::Timer> timer_;
};
