#include "StationRefreshWorker.h"

#include "RealtimeRefreshInterval.h"
#include "RunLoop.h"
#include "StationOpenSection.h"

void StationRefreshWorker::start(Refresh refresh) {
  timer_.start(RealtimeRefreshInterval::seconds(), [refresh = std::move(refresh)] {
    auto section = StationOpenSection::stored();
    if (!section) return;
    // Handed over without waiting: the refresh runs on its own turn.
    platform::RunLoop::main().post([refresh, open = *section] { refresh(open); });
  });
}
