/*
 * Holds one vehicle name from a search and turns a reply's list into such records, an absent reply
 * giving an empty list.
 */
#pragma once

#include "Value.h"

#include <string>
#include <vector>

// A vehicle name matching the typed text.
struct BusNameRecord {
  std::string Cardid;

  static BusNameRecord from(const Json& entry);
  static std::vector<BusNameRecord> listFrom(const Json& list);
  static std::vector<BusNameRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<BusNameRecord>{};
  }
};
