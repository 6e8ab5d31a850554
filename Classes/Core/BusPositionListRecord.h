#pragma once

#include "BusPositionRecord.h"
#include "Value.h"

#include <vector>

// The line map's reply {StalineCon, BusPosList}. StalineCon is kept as it
// came; nothing reads it.
struct BusPositionListRecord {
  Value StalineCon;
  std::vector<BusPositionRecord> BusPosList;

  static BusPositionListRecord from(const Json& reply);
  static BusPositionListRecord fromReply(const Value& reply);
};
