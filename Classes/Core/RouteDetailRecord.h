#pragma once

#include "SegmentRecord.h"
#include "Value.h"

#include <optional>
#include <string>
#include <vector>

// A line with its directions: one for a circular line, else up (0) and down (1).
struct RouteDetailRecord {
  std::string RouteName;
  std::vector<SegmentRecord> SegmentList;

  static RouteDetailRecord from(const Json& entry);
  // Element 0 of the line reply; nothing when the list is empty (no such
  // line) or is not a list of records.
  static std::optional<RouteDetailRecord> firstFrom(const Json& reply);
  static std::optional<RouteDetailRecord> firstFrom(const Value& reply) {
    return reply ? firstFrom(*reply) : std::nullopt;
  }
  bool isCircular() const { return SegmentList.size() == 1; }
};
