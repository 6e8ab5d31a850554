/*
 * Reads a running vehicle from its entry, leaving the nested position to PositionRecord. The key
 * "BusPostion" must match the reply letter for letter.
 */
#include "BusPositionRecord.h"

#include "RecordFields.h"

BusPositionRecord BusPositionRecord::from(const Json& entry) {
  BusPositionRecord record;
  record.BusName = RecordFields::text(entry, "BusName");
  record.NextStaInfo = RecordFields::text(entry, "NextStaInfo");
  record.BusPostion = PositionRecord::from(RecordFields::object(entry, "BusPostion"));
  return record;
}

std::vector<BusPositionRecord> BusPositionRecord::listFrom(const Json& list) {
  return RecordFields::records<BusPositionRecord>(list);
}
