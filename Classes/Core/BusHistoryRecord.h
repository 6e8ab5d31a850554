#pragma once

#include "Value.h"

#include <string>

// A vehicle the rider searched for, by its name.
struct BusHistoryRecord {
  std::string idString;

  static BusHistoryRecord from(const Json& json);
  Json toJson() const;
};
