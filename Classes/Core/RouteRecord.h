#pragma once

#include "Value.h"

#include <string>
#include <vector>

// A line of the all-lines list.
struct RouteRecord {
  // Entries of a list without it are skipped.
  static constexpr const char* kKey = "RouteID";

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
