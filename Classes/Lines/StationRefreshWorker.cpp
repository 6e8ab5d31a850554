#include "StationRefreshWorker.h"

#include "RealtimeRefreshInterval.h"
#include "RunLoop.h"

void StationRefreshWorker::start(int section, Refresh refresh) {
  section_ = section;
  // The timer is this worker's own, so it never ticks after the worker.
  timer_.start(RealtimeRefreshInterval::seconds(), [this, refresh = std::move(refresh)] {
    if (!section_) return;
    // Handed over without waiting: the refresh runs on its own turn.
    platform::RunLoop::main().post([refresh, open = *section_] { refresh(open); });
  });
}
