#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "QQList.h"
#include "RouteDetailRecord.h"
#include "StationRouteRecord.h"

// A station of the shown direction as a folding section; its open row
// shows the line at that station, as the station's own reply gives it.
using LineSection = QQList<LineStationRecord, StationRouteRecord>;

// The line page's choice of direction and open station, its folding
// sections, and its share text: no views, so they are tested on their own.
class LineSections {
 public:
  struct Choice {
    std::size_t direction = 0;  // 0 up, 1 down
    std::optional<int> openStation;
  };

  // The preferred direction is up unless the SegmentID names another
  // direction; the station to open is looked for there first, then in the
  // other direction. A station found in neither opens nothing and leaves
  // the preferred direction.
  static Choice choose(const RouteDetailRecord& line, const std::string& segmentId, const std::string& showId);
  // One section per station of the direction, titled by its name and
  // standing for its record, all closed: a station opens when its own
  // reply has come.
  static std::vector<LineSection> build(const SegmentRecord& direction);
  // "<name> 经过站点：" with the up names, then "；" and the down names when
  // there is a down direction, and "。".
  static std::string shareText(const std::string& routeName, const RouteDetailRecord& line);

 private:
  static std::optional<int> stationIndex(const SegmentRecord& direction, const std::string& stationId);
};
