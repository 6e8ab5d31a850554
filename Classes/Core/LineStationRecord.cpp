/*
 * Reads a station into typed fields beside a copy of its whole entry. toJson starts from that
 * copy, so fields this struct does not name survive the round trip.
 */
#include "LineStationRecord.h"

#include "RecordFields.h"

LineStationRecord LineStationRecord::from(const Json& entry) {
  LineStationRecord record;
  record.StationID = RecordFields::text(entry, "StationID");
  record.StationName = RecordFields::text(entry, "StationName");
  record.StationPostion = PositionRecord::from(RecordFields::object(entry, "StationPostion"));
  // Anything but an object leaves raw as the empty object, which toJson can still write keys into.
  if (entry.is_object()) record.raw = entry;
  return record;
}

std::vector<LineStationRecord> LineStationRecord::listFrom(const Json& list) {
  return RecordFields::records<LineStationRecord>(list);
}

Json LineStationRecord::toJson() const {
  Json json = RecordFields::withTexts(raw, {{"StationID", &StationID}, {"StationName", &StationName}});
  // Compares positions as parsed, so coordinates that came as numeric text stay text unless the
  // position was changed.
  if (PositionRecord::from(RecordFields::object(json, "StationPostion")) != StationPostion) {
    json["StationPostion"] = {{"Longitude", StationPostion.Longitude}, {"Latitude", StationPostion.Latitude}};
  }
  return json;
}
