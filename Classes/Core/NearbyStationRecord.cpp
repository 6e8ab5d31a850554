/*
 * Reads and writes a nearby bus station: a plain name, a memo that may be null, and a nested
 * position.
 */
#include "NearbyStationRecord.h"

#include "RecordFields.h"

NearbyStationRecord NearbyStationRecord::from(const Json& entry) {
  NearbyStationRecord record;
  record.StationName = RecordFields::text(entry, "StationName");
  record.StationMemo = RecordFields::nullableText(entry, "StationMemo");
  // The key is spelled "StationPostion" here and in toJson; the two must stay the same or a
  // written entry loses its position when read again.
  record.StationPostion = PositionRecord::from(RecordFields::object(entry, "StationPostion"));
  return record;
}

std::vector<NearbyStationRecord> NearbyStationRecord::listFrom(const Json& list) {
  return RecordFields::records<NearbyStationRecord>(list);
}

Json NearbyStationRecord::toJson() const {
  Json entry = Json::object();
  entry["StationName"] = StationName;
  RecordFields::putNullable(entry, "StationMemo", StationMemo);
  entry["StationPostion"] = StationPostion.toJson();
  return entry;
}
