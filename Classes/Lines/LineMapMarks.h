#pragma once

#include "BusLineAnnotation.h"
#include "BusPositionRecord.h"
#include "LineStationRecord.h"
#include "mapkit/BusLineResult.h"
#include "mapkit/Polyline.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the line map puts on the map for one drawing or one vehicle reply,
// worked out without a map view: the station marks, the course and the
// rectangle to fit, and the vehicle marks.
class LineMapMarks {
 public:
  struct Drawing {
    std::vector<std::shared_ptr<BusLineAnnotation>> stations;
    std::vector<std::shared_ptr<mapkit::Polyline>> course;
    // The line the visible area is fitted to, when there is one.
    std::optional<mapkit::Polyline> fitTo;
    // Where the map is centred when there is no line to fit (one station).
    std::optional<Coordinate2D> centre;
  };

  // From the line's own stations: one course piece between each pair of
  // neighbours, the fit spanning every station.
  static Drawing fromOwnStations(const std::vector<LineStationRecord>& stations);
  // From the map kit's search: its stations (titled by the kit, with the id of
  // the own station at the same index) and one course through every step.
  static Drawing fromSearch(const mapkit::BusLineResult& result, const std::vector<LineStationRecord>& ownStations);
  // The vehicles of a reply, in reply order, each bubble naming the line.
  static std::vector<std::shared_ptr<BusLineAnnotation>> vehicles(const std::vector<BusPositionRecord>& buses,
                                                                  const std::string& lineTitle);

 private:
  static BusLineAnnotation::Kind stationKind(std::size_t index, std::size_t count);
};
