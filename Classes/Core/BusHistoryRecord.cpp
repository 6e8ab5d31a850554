/*
 * Converts a searched vehicle name to and from {"idString": name}; both directions must share that
 * key.
 */
#include "BusHistoryRecord.h"

#include "RecordFields.h"

BusHistoryRecord BusHistoryRecord::from(const Json& json) {
  return BusHistoryRecord{RecordFields::text(json, "idString")};
}

Json BusHistoryRecord::toJson() const { return Json{{"idString", idString}}; }
