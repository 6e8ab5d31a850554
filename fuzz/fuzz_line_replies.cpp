// Lines and stations: all-lines list, line detail, stations by name and
// code, lines at a station, vehicle names, timetable.
#include "BusNameRecord.h"
#include "LineStationRecord.h"
#include "RecordFields.h"
#include "ReplyReader.h"
#include "RouteDetailRecord.h"
#include "RouteRecord.h"
#include "SegmentRecord.h"
#include "StationRecord.h"
#include "StationRouteRecord.h"
#include "TimetableRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Value reply = net::ReplyReader::json(std::string_view(reinterpret_cast<const char*>(data), size));
  // The most records a list reader may return: one for each element of a top-level array, and none
  // for a missing reply or any other kind of value.
  const std::size_t entries = reply && reply->is_array() ? reply->size() : 0;

  RouteRecord::listFromReply(reply);
  if (RouteRecord::listFrom(reply).size() > entries) std::abort();
  // Walks the nested lists so that a badly built direction or station list is touched here.
  if (const auto line = RouteDetailRecord::firstFrom(reply)) {
    for (const auto& direction : line->SegmentList) (void)direction.StationList.size();
  }
  SegmentRecord::listFrom(reply);
  LineStationRecord::listFrom(reply);
  if (StationRecord::listFrom(reply).size() > entries) std::abort();
  StationRecord::fromCodeReply(reply);
  if (reply) {
    const auto lines = StationRouteRecord::listFrom(reply);
    std::size_t line = 0;
    // Pairs records with entries by position, counting in line. at() throws if there are fewer
    // records than visited entries, and the check after the loop catches surplus ones, so both
    // walks must accept exactly the same entries.
    RecordFields::forEachEntry<StationRouteRecord>(*reply, [&](const Json& entry) {
      // Never more vehicles than the entry's list holds.
      if (lines.at(line++).RealtimeInfoList.size() > RecordFields::list(entry, "RealtimeInfoList").size()) std::abort();
    });
    if (line != lines.size()) std::abort();
  }
  StationRouteRecord::firstFrom(reply);
  BusNameRecord::listFrom(reply);
  TimetableRecord::fromReply(reply);
  return 0;
}
