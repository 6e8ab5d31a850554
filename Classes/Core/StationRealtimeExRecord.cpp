/*
 * Reads the next vehicles at a station from a reply. firstFrom makes sure that element 0 exists
 * and is an object before from reads its fields and converts the nested vehicle list.
 */
#include "StationRealtimeExRecord.h"

#include "RecordFields.h"

StationRealtimeExRecord StationRealtimeExRecord::from(const Json& entry) {
  StationRealtimeExRecord record;
  record.RouteID = RecordFields::text(entry, "RouteID");
  record.StationID = RecordFields::text(entry, "StationID");
  record.RealtimeInfoList = RecordFields::records<RealtimeBusRecord>(RecordFields::list(entry, "RealtimeInfoList"));
  return record;
}

std::optional<StationRealtimeExRecord> StationRealtimeExRecord::firstFrom(const Json& list) {
  if (!list.is_array() || list.empty() || !list.front().is_object()) return std::nullopt;
  return from(list.front());
}
