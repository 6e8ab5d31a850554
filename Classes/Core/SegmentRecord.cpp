/*
 * Converts one direction of a line, stations included, between the service's JSON and a record.
 * Reading and writing use the same keys, but an id that came as a number is written back as text.
 */
#include "SegmentRecord.h"

#include "RecordFields.h"

SegmentRecord SegmentRecord::from(const Json& entry) {
  SegmentRecord record;
  record.SegmentID = RecordFields::text(entry, "SegmentID");
  record.SegmentName = RecordFields::text(entry, "SegmentName");
  record.Baidumapid = RecordFields::text(entry, "Baidumapid");
  record.RoutePrice = RecordFields::text(entry, "RoutePrice");
  record.FirtLastShiftInfo = RecordFields::text(entry, "FirtLastShiftInfo");
  // A missing StationList gives an empty one, and entries that do not read as stations are
  // dropped.
  record.StationList = RecordFields::records<LineStationRecord>(RecordFields::list(entry, "StationList"));
  return record;
}

std::vector<SegmentRecord> SegmentRecord::listFrom(const Json& list) {
  return RecordFields::records<SegmentRecord>(list);
}

Json SegmentRecord::toJson() const {
  Json stations = Json::array();
  // Keeps the order of StationList, so the stops read back in the same sequence.
  for (const LineStationRecord& station : StationList) stations.push_back(station.toJson());
  return Json{{"SegmentID", SegmentID},
              {"SegmentName", SegmentName},
              {"Baidumapid", Baidumapid},
              {"RoutePrice", RoutePrice},
              {"FirtLastShiftInfo", FirtLastShiftInfo},
              {"StationList", std::move(stations)}};
}
