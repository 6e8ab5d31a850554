#pragma once

#include <string>

#include "Value.h"

// A plan in the accordion's own form: {line: line names joined by ":",
// each maybe followed by "(...)"; station: one group of stations per line,
// the groups joined by ":" and the stations within one by "\",\"";
// distance: kilometres as text}, with its walking list of {distance}.
class AccordionPlanRecord {
 public:
  static constexpr const char* kStationSeparator = "\",\"";

  // "<line>  <n>站/步行<m>米/<distance>公里". Keys that are missing or not
  // texts count as empty; a walking list that is not a list walks nothing.
  static std::string titleOf(const Json& plan, const Json& walking);
  // The stations of all groups together.
  static long long stationCount(const Json& plan);
  // The metres of the walking list: each entry's distance, number or text.
  static long long walkingMetres(const Json& walking);
};
