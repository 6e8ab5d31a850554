#include "StationRefreshWorker.h"

#include "RealtimeRefreshInterval.h"
#include "RunLoop.h"
#include "StationOpenSection.h"
#include "Timer.h"

StationRefreshWorker::~StationRefreshWorker() { stop(); }

void StationRefreshWorker::start(Refresh refresh) {
  stop();
  const double interval = RealtimeRefreshInterval::seconds();
  timer_ = platform::Timer::scheduled(platform::RunLoop::main(), interval, true,
                                      [refresh = std::move(refresh)](platform::Timer&) {
                                        auto section = StationOpenSection::stored();
                                        if (!section) return;
                                        // Handed over without waiting: the refresh runs on its own turn.
                                        platform::RunLoop::main().post([refresh, open = *section] { refresh(open); });
                                      });
}

void StationRefreshWorker::pause() { platform::Timer::pause(timer_); }

void StationRefreshWorker::resume() { platform::Timer::resume(timer_); }

void StationRefreshWorker::stop() {
  platform::Timer::invalidate(timer_);
  timer_.reset();
}

bool StationRefreshWorker::isRunning() const { return timer_ && timer_->isValid(); }

double StationRefreshWorker::interval() const { return timer_ ? timer_->interval() : 0; }
