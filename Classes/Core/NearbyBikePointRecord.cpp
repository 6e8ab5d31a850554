/*
 * Reads and writes a bicycle rental point. The memo and the address carry a state beside their
 * text, so a null from the service stays distinct from a field that was not sent.
 */
#include "NearbyBikePointRecord.h"

#include "RecordFields.h"

NearbyBikePointRecord NearbyBikePointRecord::from(const Json& entry) {
  NearbyBikePointRecord record;
  record.HireCycleName = RecordFields::text(entry, "HireCycleName");
  record.HireCycleMemo = RecordFields::nullableText(entry, "HireCycleMemo");
  record.Address = RecordFields::nullableText(entry, "Address");
  record.HireCyclePosition = PositionRecord::from(RecordFields::object(entry, "HireCyclePosition"));
  return record;
}

std::vector<NearbyBikePointRecord> NearbyBikePointRecord::listFrom(const Json& list) {
  return RecordFields::records<NearbyBikePointRecord>(list);
}

// Built from the fields alone: the name and position keys are written even when the entry had
// none, an unread position as 0, 0.
Json NearbyBikePointRecord::toJson() const {
  Json entry = Json::object();
  entry["HireCycleName"] = HireCycleName;
  RecordFields::putNullable(entry, "HireCycleMemo", HireCycleMemo);
  RecordFields::putNullable(entry, "Address", Address);
  entry["HireCyclePosition"] = HireCyclePosition.toJson();
  return entry;
}
