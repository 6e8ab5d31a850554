/*
 * Turns forecast entries of a service reply into text records, with listFrom leaving the walk over
 * the list to RecordFields::records. The record names no kKeys, so any object in the list becomes
 * a row, even {}.
 */
#include "RealtimeBusRecord.h"

#include "RecordFields.h"

RealtimeBusRecord RealtimeBusRecord::from(const Json& entry) {
  RealtimeBusRecord record;
  record.ArriveStaName = RecordFields::text(entry, "ArriveStaName");
  record.ForeCastInfo1 = RecordFields::text(entry, "ForeCastInfo1");
  record.BusName = RecordFields::text(entry, "BusName");
  record.ForeCastInfo2 = RecordFields::text(entry, "ForeCastInfo2");
  record.BusID = RecordFields::text(entry, "BusID");
  record.StationID = RecordFields::text(entry, "StationID");
  // Kept as text, so a missing time or stop count stays "" and cannot be mistaken for 0.
  record.RunTime = RecordFields::text(entry, "RunTime");
  record.SpaceNum = RecordFields::text(entry, "SpaceNum");
  return record;
}

std::vector<RealtimeBusRecord> RealtimeBusRecord::listFrom(const Json& list) {
  return RecordFields::records<RealtimeBusRecord>(list);
}
