// Real time: line counts, line map positions, the reminder poll, vehicle
// state, next vehicles of a planned step.
#include "ArrivalPollRecord.h"
#include "BusPositionListRecord.h"
#include "BusPositionRecord.h"
#include "BusStateRecord.h"
#include "RealtimeBusRecord.h"
#include "RealtimeRouteRecord.h"
#include "RealtimeStationRecord.h"
#include "ReplyReader.h"
#include "StationRealtimeExRecord.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Value reply = net::ReplyReader::json(std::string_view(reinterpret_cast<const char*>(data), size));

  // Calls whose results are dropped are here to run the readers over arbitrary input; a crash or
  // an escaping exception is the failure they look for.
  RealtimeRouteRecord::fromReply(reply).hasEnded();
  RealtimeStationRecord::listFrom(reply);
  for (const auto& bus : BusPositionListRecord::fromReply(reply).BusPosList) {
    // Coordinates are always finite numbers, whatever came.
    if (!std::isfinite(bus.BusPostion.Longitude) || !std::isfinite(bus.BusPostion.Latitude)) std::abort();
  }
  BusPositionRecord::listFrom(reply);
  const auto poll = ArrivalPollRecord::fromReply(reply);
  // A poll that reports a qualifying vehicle must also carry a BusID that is neither absent nor
  // JSON null.
  if (poll.vehicleQualifies() && (!poll.BusID || poll.BusID->is_null())) std::abort();
  const auto state = BusStateRecord::fromReply(reply);
  // The number is checked only when the record claims a position, so a reply without one may hold
  // anything here.
  if (state.hasPosition() && !std::isfinite(state.Longitude.value)) std::abort();
  RealtimeBusRecord::listFrom(reply);
  StationRealtimeExRecord::firstFrom(reply);
  return 0;
}
