/*
 * Converts a trip search to and from JSON under the same three keys, so what toJson writes reads
 * back equal through from.
 */
#include "RoadWayHistoryRecord.h"

#include "RecordFields.h"

RoadWayHistoryRecord RoadWayHistoryRecord::from(const Json& json) {
  RoadWayHistoryRecord record;
  record.name = RecordFields::text(json, "name");
  // A point that is missing or not an object becomes {}.
  record.startPoint = RecordFields::object(json, "startPoint");
  record.stopPoint = RecordFields::object(json, "stopPoint");
  return record;
}

Json RoadWayHistoryRecord::toJson() const {
  return Json{{"name", name}, {"startPoint", startPoint}, {"stopPoint", stopPoint}};
}
