/*
 * Converts a station of the history to and from JSON under the same three keys, so that from can
 * read what toJson wrote.
 */
#include "StationHistoryRecord.h"

#include "RecordFields.h"

StationHistoryRecord StationHistoryRecord::from(const Json& json) {
  StationHistoryRecord record;
  record.name = RecordFields::text(json, "name");
  record.StationID = RecordFields::text(json, "StationID");
  record.StationName = RecordFields::text(json, "StationName");
  return record;
}

Json StationHistoryRecord::toJson() const {
  return Json{{"name", name}, {"StationID", StationID}, {"StationName", StationName}};
}
