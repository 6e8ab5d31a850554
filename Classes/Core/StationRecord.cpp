/*
 * Reads stations from JSON and writes them back without dropping keys that have no field here.
 * from keeps the whole entry in raw next to the parsed fields, and toJson lays the current field
 * texts over raw.
 */
#include "StationRecord.h"

#include "RecordFields.h"

StationRecord StationRecord::from(const Json& entry) {
  StationRecord record;
  record.StationID = RecordFields::text(entry, "StationID");
  record.StationName = RecordFields::nullableText(entry, "StationName");
  record.StationMemo = RecordFields::nullableText(entry, "StationMemo");
  record.Longitude = RecordFields::nullableText(entry, "Longitude");
  record.Latitude = RecordFields::nullableText(entry, "Latitude");
  // An entry that is not an object leaves raw as the empty object.
  if (entry.is_object()) record.raw = entry;
  return record;
}

std::vector<StationRecord> StationRecord::listFrom(const Json& list) {
  return RecordFields::records<StationRecord>(list);
}

Json StationRecord::toJson() const {
  return RecordFields::withTexts(raw, {{"StationID", &StationID},
                                       {"StationName", &StationName.value},
                                       {"StationMemo", &StationMemo.value},
                                       {"Longitude", &Longitude.value},
                                       {"Latitude", &Latitude.value}});
}

std::optional<StationRecord> StationRecord::fromCodeReply(const Value& reply) {
  // The null test has to come first, since the later ones dereference the reply.
  if (!reply || !reply->is_object() || reply->empty()) return std::nullopt;
  return from(*reply);
}
