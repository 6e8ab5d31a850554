/*
 * Reads charter vehicle types from their entries, singly or as a list.
 */
#include "BusTypeRecord.h"

#include "RecordFields.h"

BusTypeRecord BusTypeRecord::from(const Json& entry) {
  BusTypeRecord record;
  // The id and the name may be null in a reply and are read so that this stays visible; the other
  // four are plain texts.
  record.Bustypeid = RecordFields::nullableText(entry, "Bustypeid");
  record.Busvoltype = RecordFields::nullableText(entry, "Busvoltype");
  record.Bustypepic = RecordFields::text(entry, "Bustypepic");
  record.Buslength = RecordFields::text(entry, "Buslength");
  record.Chairenum = RecordFields::text(entry, "Chairenum");
  record.Facility = RecordFields::text(entry, "Facility");
  return record;
}

std::vector<BusTypeRecord> BusTypeRecord::listFrom(const Json& list) {
  return RecordFields::records<BusTypeRecord>(list);
}
