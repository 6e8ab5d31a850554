/*
 * Reads the vehicle counts of single stations; any object in a list gives a record, since the type
 * names no kKeys.
 */
#include "RealtimeStationRecord.h"

#include "RecordFields.h"

RealtimeStationRecord RealtimeStationRecord::from(const Json& entry) {
  RealtimeStationRecord record;
  record.StationID = RecordFields::text(entry, "StationID");
  // Numbers and numeric texts both count, so 2 and "2" give the same value.
  record.ExpArriveBusStaNum = RecordFields::wholeNumber(entry, "ExpArriveBusStaNum");
  record.StopBusStaNum = RecordFields::wholeNumber(entry, "StopBusStaNum");
  record.BusType = RecordFields::text(entry, "BusType");
  record.MediaRouteName = RecordFields::text(entry, "MediaRouteName");
  return record;
}

std::vector<RealtimeStationRecord> RealtimeStationRecord::listFrom(const Json& list) {
  return RecordFields::records<RealtimeStationRecord>(list);
}
