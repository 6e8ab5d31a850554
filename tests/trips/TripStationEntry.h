#pragma once

#include <string>

#include "StationRecord.h"
#include "Value.h"

// A station as the point search and the station lookups hand it to the trip
// page: the service's five fields, its memo the name's north exit, standing
// at 118.781, 32.041.
inline Json tripStation(const std::string& id, const std::string& name) {
  return {{"StationID", id},
          {"StationName", name},
          {"StationMemo", name + "北口"},
          {"Longitude", "118.781000"},
          {"Latitude", "32.041000"}};
}

// A filled end of the trip page: its six texts.
inline Json filledEnd(const std::string& id, const std::string& name, const std::string& memo,
                      const std::string& longitude, const std::string& latitude) {
  return {{"HasPoint", "1"},     {"StationID", id},        {"StationName", name},
          {"StationMemo", memo}, {"Longitude", longitude}, {"Latitude", latitude}};
}

// The same station read as the service's record.
inline StationRecord tripStationRecord(const std::string& id, const std::string& name) {
  return StationRecord::from(tripStation(id, name));
}
