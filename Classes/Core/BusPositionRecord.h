#pragma once

#include "PositionRecord.h"
#include "Value.h"

#include <string>
#include <vector>

// A vehicle now running on a direction, as the line map shows it.
struct BusPositionRecord {
  std::string BusName;
  std::string NextStaInfo;
  PositionRecord BusPostion;

  static BusPositionRecord from(const Json& entry);
  static std::vector<BusPositionRecord> listFrom(const Json& list);
  static std::vector<BusPositionRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<BusPositionRecord>{};
  }
};
