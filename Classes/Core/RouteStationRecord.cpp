/*
 * Converts a saved line or line-at-station entry to and from JSON, and compares two of them. The
 * keys in from and toJson have to stay in step, or a field is lost on reloading.
 */
#include "RouteStationRecord.h"

#include "RecordFields.h"

RouteStationRecord RouteStationRecord::from(const Json& json) {
  RouteStationRecord record;
  record.name = RecordFields::text(json, "name");
  record.RouteID = RecordFields::text(json, "RouteID");
  record.RouteName = RecordFields::text(json, "RouteName");
  record.SegmentID = RecordFields::text(json, "SegmentID");
  record.SegmentName = RecordFields::text(json, "SegmentName");
  record.StationID = RecordFields::text(json, "StationID");
  record.StationName = RecordFields::text(json, "StationName");
  return record;
}

Json RouteStationRecord::toJson() const {
  return Json{{"name", name},
              {"RouteID", RouteID},
              {"RouteName", RouteName},
              {"SegmentID", SegmentID},
              {"SegmentName", SegmentName},
              {"StationID", StationID},
              {"StationName", StationName}};
}

bool RouteStationRecord::sameLineDirectionAndStation(const RouteStationRecord& other) const {
  // Names are left out, so an entry still matches after a renaming. A whole-line entry has an
  // empty StationID and therefore matches only another whole-line entry of the same direction.
  return RouteID == other.RouteID && SegmentID == other.SegmentID && StationID == other.StationID;
}
