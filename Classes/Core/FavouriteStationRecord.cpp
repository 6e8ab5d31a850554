/*
 * Converts a favourite station between JSON and its typed record; from takes stored entries as
 * well as the station records handed over when saving.
 */
#include "FavouriteStationRecord.h"

#include "CoordinateText.h"
#include "RecordFields.h"

FavouriteStationRecord FavouriteStationRecord::from(const Json& json) {
  FavouriteStationRecord record;
  record.name = RecordFields::text(json, "name");
  record.StationID = RecordFields::text(json, "StationID");
  record.StationName = RecordFields::text(json, "StationName");
  std::string longitude = RecordFields::text(json, "Longitude");
  std::string latitude = RecordFields::text(json, "Latitude");
  // Both texts are checked before either is moved, so a record never holds half a position.
  if (CoordinateText::isDecimalNumber(longitude) && CoordinateText::isDecimalNumber(latitude)) {
    record.Longitude = std::move(longitude);
    record.Latitude = std::move(latitude);
  }
  return record;
}

Json FavouriteStationRecord::toJson() const {
  Json json{{"name", name}, {"StationID", StationID}, {"StationName", StationName}};
  // The keys are left out rather than written empty.
  if (hasPosition()) {
    json["Longitude"] = Longitude;
    json["Latitude"] = Latitude;
  }
  return json;
}
