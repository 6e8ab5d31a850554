#pragma once

#include <optional>
#include <string>

#include "Coordinate2D.h"
#include "TripPointRecord.h"

struct MapPointRecord;
struct RoadWayHistoryRecord;
struct StationRecord;

// The trip page's two ends without its views: a TripPointRecord each, set by
// one way per kind of input. Each setter fills the end's record and returns
// the text its field shows from then on; the page puts it there. A station
// of the service is an end with a favourite star; every other point has none.
class TripEnds {
 public:
  enum class End { Start, Stop };

  // A point of the map kit: a place the point search found, a place
  // suggestion, an annotation handed back from a map.
  struct Place {
    std::string name;
    // The address or the line under the name; nothing when the kit had none.
    std::optional<std::string> memo;
    Coordinate2D point;
  };

  static End endOf(bool isStart) { return isStart ? End::Start : End::Stop; }

  // A station of the service (the point search, the QR lookup, a favourite
  // station), with its values as the service sent them: one it left out or
  // sent as null stays absent.
  std::string setStation(End end, const StationRecord& station);
  // Its coordinates in degrees, written with "%f".
  std::string setPlace(End end, const Place& place);
  // The map point picker's point, its five decimals kept as whole
  // 1/100000 degrees.
  std::string setMapPoint(End end, const MapPointRecord& point);
  // The text of an end set to the own position. That is a text, not a
  // point: the end's record stays as it is, and the query reads the text as
  // the location service's latest fix.
  static std::string ownPosition();
  // Both ends from a history row: the ends as the row kept them. The
  // fields show the two records' names.
  void setFromHistory(const RoadWayHistoryRecord& entry);
  // The rider changed the end's text, which names no point any more.
  void typed(End end) { recordOf(end).clear(); }
  void swap();

  // The end's star: nothing when the end is no station of the service, else
  // whether the station is a favourite.
  std::optional<bool> favouriteState(End end) const;
  // Removes the end's station from the favourite stations, or saves it with
  // its position; true when it is a favourite now.
  bool toggleFavourite(End end);
  // Writes the search between the two ends to the trip history.
  void saveToHistory(const std::string& name) const;

  const TripPointRecord& start() const { return start_; }
  const TripPointRecord& stop() const { return stop_; }
  const TripPointRecord& of(End end) const { return end == End::Start ? start_ : stop_; }

 private:
  TripPointRecord& recordOf(End end) { return end == End::Start ? start_ : stop_; }
  std::string fill(End end, const Json& stationId, const Json& stationName, const Json& stationMemo,
                   const Json& longitude, const Json& latitude);

  TripPointRecord start_;
  TripPointRecord stop_;
};
