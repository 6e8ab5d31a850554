#include "FavouriteStationRecord.h"

#include "RecordFields.h"

FavouriteStationRecord FavouriteStationRecord::from(const Json& json) {
  FavouriteStationRecord record;
  record.name = RecordFields::text(json, "name");
  record.StationID = RecordFields::text(json, "StationID");
  record.StationName = RecordFields::text(json, "StationName");
  return record;
}

Json FavouriteStationRecord::toJson() const {
  return Json{{"name", name}, {"StationID", StationID}, {"StationName", StationName}};
}
