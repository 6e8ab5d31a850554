#pragma once

#include "NullableField.h"
#include "Value.h"

#include <string>
#include <vector>

// The timetable of a line; the departure lists hold the SendTime texts in
// order. A line with one direction has its down fields null, absent or empty.
struct TimetableRecord {
  using Departures = NullableField<std::vector<std::string>>;

  std::string LineMDescript;
  std::string SegmomentUpDescript;
  Departures SegupmList;
  NullableField<std::string> SegmomentDownDescript;
  Departures SegdownmList;

  static TimetableRecord from(const Json& reply);
  static TimetableRecord fromReply(const Value& reply);
  bool hasDownDirection() const { return SegmomentDownDescript.isPresent(); }
};
