/*
 * Turns station lists, a bus-line search result and vehicle positions into marks and polylines for
 * a map. Both ways of building a Drawing choose the mark kinds through stationKind, and set fitTo
 * and centre only when there are points or stations to take them from. Nothing is kept between
 * calls.
 */
#include "LineMapMarks.h"

namespace {

Coordinate2D coordinateOf(const PositionRecord& position) { return {position.Latitude, position.Longitude}; }

std::shared_ptr<BusLineAnnotation> station(Coordinate2D at, const std::string& title, const std::string& stationId,
                                           BusLineAnnotation::Kind kind) {
  auto mark = std::make_shared<BusLineAnnotation>();
  mark->setCoordinate(at);
  mark->setTitle(title);
  mark->setStationID(stationId);
  mark->setKind(kind);
  return mark;
}

}  // namespace

// The first test wins, so a lone station is a FirstStation. Adding 1 to index avoids count - 1,
// which would wrap round for a count of 0.
BusLineAnnotation::Kind LineMapMarks::stationKind(std::size_t index, std::size_t count) {
  if (index == 0) return BusLineAnnotation::Kind::FirstStation;
  if (index + 1 == count) return BusLineAnnotation::Kind::LastStation;
  return BusLineAnnotation::Kind::Station;
}

LineMapMarks::Drawing LineMapMarks::fromOwnStations(const std::vector<LineStationRecord>& stations) {
  Drawing drawing;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const auto& own = stations[i];
    drawing.stations.push_back(
        station(coordinateOf(own.StationPostion), own.StationName, own.StationID, stationKind(i, stations.size())));
  }
  // Four stations give three pieces, while one or none gives no piece. Writing i + 1 < size keeps
  // the unsigned size from wrapping on an empty list.
  for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
    drawing.course.push_back(std::make_shared<mapkit::Polyline>(mapkit::Polyline::withCoordinates(
        {coordinateOf(stations[i].StationPostion), coordinateOf(stations[i + 1].StationPostion)})));
  }
  // Every station counts: a line that bends out past its ends shows whole.
  if (stations.size() >= 2) {
    std::vector<Coordinate2D> points;
    for (const auto& own : stations) points.push_back(coordinateOf(own.StationPostion));
    drawing.fitTo = mapkit::Polyline::withCoordinates(points);
  }
  // Set even when fitTo is, so a centre does not by itself mean that there is no line to fit.
  if (!stations.empty()) drawing.centre = coordinateOf(stations.front().StationPostion);
  return drawing;
}

LineMapMarks::Drawing LineMapMarks::fromSearch(const mapkit::BusLineResult& result,
                                               const std::vector<LineStationRecord>& ownStations) {
  Drawing drawing;
  const auto& found = result.stations;
  for (std::size_t i = 0; i < found.size(); ++i) {
    // The kit's stations and the own ones are matched by their place only.
    const std::string stationId = i < ownStations.size() ? ownStations[i].StationID : std::string("0");
    // The kind goes by the number of found stations: with 5 found and 3 own, indexes 3 and 4 get
    // the id "0" and index 4 is the last station.
    drawing.stations.push_back(station(found[i].coordinate, found[i].title, stationId, stationKind(i, found.size())));
  }
  std::vector<Coordinate2D> points;
  // Steps are joined in reply order, so the end of one runs straight on to the start of the next.
  for (const auto& step : result.steps) points.insert(points.end(), step.begin(), step.end());
  auto course = std::make_shared<mapkit::Polyline>(mapkit::Polyline::withCoordinates(points));
  // Added even without points, so the course has one polyline here, possibly an empty one; fitTo
  // stays unset in that case.
  drawing.course.push_back(course);
  if (!points.empty()) drawing.fitTo = *course;
  if (!found.empty()) drawing.centre = found.front().coordinate;
  return drawing;
}

std::vector<std::shared_ptr<BusLineAnnotation>> LineMapMarks::vehicles(const std::vector<BusPositionRecord>& buses,
                                                                       const std::string& lineTitle) {
  std::vector<std::shared_ptr<BusLineAnnotation>> marks;
  for (std::size_t i = 0; i < buses.size(); ++i) {
    auto mark = std::make_shared<BusLineAnnotation>();
    mark->setCoordinate(coordinateOf(buses[i].BusPostion));
    mark->setTitle("开往:" + buses[i].NextStaInfo);
    mark->setSubtitle(buses[i].BusName + ":" + lineTitle);
    mark->setKind(BusLineAnnotation::Kind::Vehicle);
    // The index leads back to the record in buses, so it holds only while the caller keeps that
    // list in the same order.
    mark->setVehicleIndex(i);
    marks.push_back(mark);
  }
  return marks;
}
