#include "Timer.h"

#include "RunLoop.h"

namespace platform {

std::shared_ptr<Timer> Timer::scheduled(RunLoop& loop, double interval, bool repeats, Body body) {
  auto timer = std::make_shared<Timer>(loop, interval, repeats, std::move(body));
  timer->setFireDate(loop.now() + timer->interval_);
  return timer;
}

Timer::Timer(RunLoop& loop, double interval, bool repeats, Body body)
    : loop_(loop),
      // A repeating timer of no interval would starve the loop.
      interval_(interval > 0.0001 ? interval : 0.0001),
      repeats_(repeats),
      body_(std::move(body)) {}

void Timer::setFireDate(double date) {
  if (!valid_) return;
  if (armed_) loop_.unschedule(key_);
  fireDate_ = date;
  arm();
}

void Timer::arm() {
  RunLoop::Entry entry;
  entry.timer = shared_from_this();
  key_ = loop_.schedule(fireDate_, std::move(entry));
  armed_ = true;
}

void Timer::invalidate() {
  if (!valid_) return;
  valid_ = false;
  if (armed_) {
    armed_ = false;
    loop_.unschedule(key_);  // may release this timer: touch nothing after
  }
}

void Timer::fire() {
  if (!valid_) return;
  auto keepAlive = shared_from_this();
  const double fired = fireDate_;
  if (repeats_) {
    // Keep the cadence; a timer that fell behind (or was resumed from the
    // past) counts its next interval from this tick.
    const double now = loop_.now();
    double next = fired + interval_;
    if (fired == kDistantPast || next <= now) next = now + interval_;
    fireDate_ = next;
    arm();
  } else {
    valid_ = false;
  }
  if (body_) {
    Body body = body_;  // the body may invalidate or reset this timer
    body(*this);
  }
}

void Timer::pause(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->pause();
}

void Timer::resume(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->resume();
}

void Timer::invalidate(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->invalidate();
}

}  // namespace platform
