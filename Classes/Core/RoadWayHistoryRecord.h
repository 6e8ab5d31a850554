#pragma once

#include "Value.h"

#include <string>

// A trip search: its display name and copies of the two trip points as the
// trip-planning page handed them over. The points stay keyed records so that
// the page gets back exactly what it saved.
struct RoadWayHistoryRecord {
  std::string name;
  Json startPoint = Json::object();
  Json stopPoint = Json::object();

  static RoadWayHistoryRecord from(const Json& json);
  Json toJson() const;
};
