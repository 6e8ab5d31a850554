/*
 * Reads both coordinates by key, longitude first as the members are declared.
 */
#include "PositionRecord.h"

#include "RecordFields.h"

PositionRecord PositionRecord::from(const Json& entry) {
  return PositionRecord{RecordFields::degrees(entry, "Longitude"), RecordFields::degrees(entry, "Latitude")};
}
