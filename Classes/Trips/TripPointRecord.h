#pragma once

#include <optional>
#include <string>

#include "Coordinate2D.h"
#include "Value.h"

// One end of a trip as the trip page keeps it: empty while the field's text
// names no point yet, else the six texts HasPoint ("1"), StationID (empty for
// anything but a bus station), StationName (the field's text), StationMemo,
// Longitude and Latitude (decimal degrees, or whole numbers in units of
// 1/100000 degree). A value the filler did not have is kept as kAbsent, so
// the record always holds all six keys once filled.
class TripPointRecord {
 public:
  static constexpr const char* kAbsent = "(null)";

  // Empties the record and stores the text form of each value.
  void fill(const Json& stationId, const Json& stationName, const Json& stationMemo, const Json& longitude,
            const Json& latitude);
  // Empties the record and takes the text values of a stored record (a
  // history entry's point); anything that is not a keyed record leaves it empty.
  void fillFrom(const Json& stored);
  void clear() { fields_ = Json::object(); }

  bool hasPoint() const { return fields_.contains("HasPoint"); }
  std::string stationID() const { return field("StationID"); }
  std::string stationName() const { return field("StationName"); }
  std::string field(const char* key) const;
  const Json& json() const { return fields_; }

  // The point in degrees, as the plan list takes an end; nothing when either
  // coordinate is not a number (an end that names a point without knowing
  // where it is).
  std::optional<Coordinate2D> endpoint() const;

  // The text a value is stored as: texts as they are, numbers in decimal,
  // anything missing as kAbsent.
  static std::string textForm(const Json& value);

 private:
  Json fields_ = Json::object();
};
