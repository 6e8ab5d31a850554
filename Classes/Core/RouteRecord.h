#pragma once

#include "Value.h"

#include <array>
#include <string>
#include <vector>

// A line of the all-lines list.
struct RouteRecord {
  // What identifies an entry as one (RecordFields::isRecord).
  static constexpr std::array kKeys{"RouteID"};

  std::string RouteName;
  std::string RouteID;

  static RouteRecord from(const Json& entry);
  static std::vector<RouteRecord> listFrom(const Json& list);
  static std::vector<RouteRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<RouteRecord>{};
  }
  // The RouteList of the all-lines reply {RouteList}.
  static std::vector<RouteRecord> listFromReply(const Value& reply);
};
