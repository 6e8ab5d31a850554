/*
 * Ties the ticker to a page's life: appearing builds the strip and resumes the timer, disappearing
 * pauses it, and release or destruction stops it. The timer calls the virtual refresh, so a page's
 * override takes effect.
 */
#include "NewsTickerHost.h"

#include "NewsTicker.h"
#include "RunLoop.h"
#include "Timer.h"
#include "ui/ViewController.h"

NewsTickerHost::~NewsTickerHost() { stopNewsTimer(); }

void NewsTickerHost::refreshNewsBar() { NewsTicker::refreshNewsBarInfo(*page_.view()); }

void NewsTickerHost::clickNewsBar() { NewsTicker::clickNewsBar(page_.navigationController().get()); }

void NewsTickerHost::goCloseNews() { NewsTicker::closeNewBar(*page_.view()); }

void NewsTickerHost::followPage() {
  createNewsTimer();
  // The listener lives in the page, as this part of it does.
  page_.addPageEventListener([this](ui::ViewController::PageEvent event) {
    switch (event) {
      case ui::ViewController::PageEvent::WillAppear:
        showNewsBar();
        break;
      case ui::ViewController::PageEvent::WillDisappear:
        pauseNewsTimer();
        break;
      case ui::ViewController::PageEvent::WillBeReleased:
        stopNewsTimer();
        break;
    }
  });
}

// A second call keeps the existing timer. The page must already be owned by a shared pointer, so
// this cannot run from its constructor.
void NewsTickerHost::createNewsTimer() {
  if (timer_) return;
  // Shares the page's ownership, so the timer sees the page go.
  const std::weak_ptr<NewsTickerHost> weakHost(std::shared_ptr<NewsTickerHost>(page_.shared_from_this(), this));
  timer_ = platform::Timer::scheduled(platform::RunLoop::main(), kTickInterval, true, [weakHost](platform::Timer&) {
    if (auto host = weakHost.lock()) host->refreshNewsBar();
  });
  timer_->pause();
}

void NewsTickerHost::showNewsBar() {
  // The strip is built before the timer resumes, because the timer's first tick needs a label to
  // update.
  NewsTicker::addNewsBar(page_);
  platform::Timer::resume(timer_);
}

void NewsTickerHost::pauseNewsTimer() { platform::Timer::pause(timer_); }

void NewsTickerHost::stopNewsTimer() {
  platform::Timer::invalidate(timer_);
  timer_.reset();
}
