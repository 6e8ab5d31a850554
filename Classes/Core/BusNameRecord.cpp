/*
 * Builds vehicle names from the "Cardid" text of their entries, singly or as a list.
 */
#include "BusNameRecord.h"

#include "RecordFields.h"

BusNameRecord BusNameRecord::from(const Json& entry) { return BusNameRecord{RecordFields::text(entry, "Cardid")}; }

std::vector<BusNameRecord> BusNameRecord::listFrom(const Json& list) {
  return RecordFields::records<BusNameRecord>(list);
}
