/*
 * Runs one repeating timer on the main run loop for a page or panel. start puts a new timer in
 * timer_, and pause, resume and stop act on that one; for a page, its events call them too.
 */
#include "PageTimer.h"

#include "RunLoop.h"
#include "Timer.h"
#include "ui/ViewController.h"

PageTimer::PageTimer(ui::ViewController& page) : owner_(page) { followPage(); }

PageTimer::PageTimer(ui::View& panel) : owner_(panel) {}

PageTimer::~PageTimer() { stop(); }

// Called from the page constructor alone, so owner_.page() is not null here.
void PageTimer::followPage() {
  // The listener lives in the page, as this timer does.
  owner_.page()->addPageEventListener([this](ui::ViewController::PageEvent event) {
    switch (event) {
      case ui::ViewController::PageEvent::WillAppear:
        resume();
        break;
      case ui::ViewController::PageEvent::WillDisappear:
        pause();
        break;
      case ui::ViewController::PageEvent::WillBeReleased:
        stop();
        break;
    }
  });
}

void PageTimer::start(double interval, Tick tick) {
  // Without this, the assignment below would drop the old timer without invalidating it.
  stop();
  timer_ = platform::Timer::scheduled(platform::RunLoop::main(), interval, true,
                                      [owner = owner_.weak(), tick = std::move(tick)](platform::Timer&) {
                                        if (auto alive = owner.lock()) tick();
                                      });
}

void PageTimer::pause() { platform::Timer::pause(timer_); }

void PageTimer::resume() { platform::Timer::resume(timer_); }

void PageTimer::stop() {
  platform::Timer::invalidate(timer_);
  // With the pointer gone, isRunning is false and interval is 0 until the next start.
  timer_.reset();
}

bool PageTimer::isRunning() const { return timer_ && timer_->isValid(); }

double PageTimer::interval() const { return timer_ ? timer_->interval() : 0; }
