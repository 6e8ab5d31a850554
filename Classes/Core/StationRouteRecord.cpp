/*
 * Reads the lines serving a station, each with its nested list of next vehicles, either as a whole
 * list or as element 0 alone. Both ways fill the fields through from, so a new field needs to be
 * read only there.
 */
#include "StationRouteRecord.h"

#include "RecordFields.h"

StationRouteRecord StationRouteRecord::from(const Json& entry) {
  StationRouteRecord record;
  record.RouteID = RecordFields::text(entry, "RouteID");
  record.RouteName = RecordFields::text(entry, "RouteName");
  record.StationID = RecordFields::text(entry, "StationID");
  record.StationName = RecordFields::text(entry, "StationName");
  record.EndStaInfo = RecordFields::text(entry, "EndStaInfo");
  record.FirtLastShiftInfo = RecordFields::text(entry, "FirtLastShiftInfo");
  record.FirtLastShiftInfo2 = RecordFields::nullableText(entry, "FirtLastShiftInfo2");
  record.FirstTime = RecordFields::text(entry, "FirstTime");
  record.LastTime = RecordFields::text(entry, "LastTime");
  record.RealtimeInfoList = RecordFields::records<RealtimeBusRecord>(RecordFields::list(entry, "RealtimeInfoList"));
  return record;
}

std::vector<StationRouteRecord> StationRouteRecord::listFrom(const Json& list) {
  return RecordFields::records<StationRouteRecord>(list);
}

std::optional<StationRouteRecord> StationRouteRecord::firstFrom(const Json& list) {
  // The emptiness test must precede front(), which needs at least one element. An unusable first
  // element gives nothing, even if usable ones follow.
  if (!list.is_array() || list.empty() || !list.front().is_object()) return std::nullopt;
  return from(list.front());
}
