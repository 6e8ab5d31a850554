/*
 * Reads and writes an IC-card top-up point. The name is plain text; the address also records
 * whether it was absent, null or set.
 */
#include "NearbyICPointRecord.h"

#include "RecordFields.h"

NearbyICPointRecord NearbyICPointRecord::from(const Json& entry) {
  NearbyICPointRecord record;
  record.ICPosName = RecordFields::text(entry, "ICPosName");
  record.Address = RecordFields::nullableText(entry, "Address");
  record.ICPosition = PositionRecord::from(RecordFields::object(entry, "ICPosition"));
  return record;
}

std::vector<NearbyICPointRecord> NearbyICPointRecord::listFrom(const Json& list) {
  return RecordFields::records<NearbyICPointRecord>(list);
}

// Starts from an empty object, so fields of the reply that the record does not name are not
// written.
Json NearbyICPointRecord::toJson() const {
  Json entry = Json::object();
  entry["ICPosName"] = ICPosName;
  RecordFields::putNullable(entry, "Address", Address);
  entry["ICPosition"] = ICPosition.toJson();
  return entry;
}
