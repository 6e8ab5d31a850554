/*
 * Keeps a single reminder as a two-field object under one store key. Each question reads the store
 * afresh, so a change made by store() or clear() shows in the next call.
 */
#include "ArrivalAlertRecord.h"

#include "PublicMethod.h"
#include "RecordFields.h"
#include "StoreKeys.h"

Json ArrivalAlertRecord::toJson() const { return Json{{"RouteID", RouteID}, {"StationID", StationID}}; }

std::optional<ArrivalAlertRecord> ArrivalAlertRecord::from(const Value& value) {
  if (!value || !value->is_object()) return std::nullopt;
  return ArrivalAlertRecord{RecordFields::text(*value, "RouteID"), RecordFields::text(*value, "StationID")};
}

std::optional<ArrivalAlertRecord> ArrivalAlertRecord::stored() {
  return from(PublicMethod::getObjectForKey(StoreKeys::kArrivalAlert));
}

bool ArrivalAlertRecord::isActiveFor(const std::string& routeId, const std::string& stationId) {
  const auto active = stored();
  // Both ids must match: a reminder for the same line at another station does not count.
  return active && active->RouteID == routeId && active->StationID == stationId;
}

void ArrivalAlertRecord::store() const { PublicMethod::setObject(toJson(), StoreKeys::kArrivalAlert); }

void ArrivalAlertRecord::clear() { PublicMethod::removeObjectForKey(StoreKeys::kArrivalAlert); }
