#pragma once

#include "mapkit/Annotation.h"

#include <cstddef>
#include <string>

// A mark of the line map: a station of the shown direction or a vehicle on it.
// A station keeps its id as the service wrote it (ids are texts, and may hold
// more than an integer does); a vehicle keeps its place in the reply, however
// many vehicles the reply lists.
class BusLineAnnotation : public mapkit::Annotation {
 public:
  enum class Kind { FirstStation = 0, LastStation = 1, Station = 2, Vehicle = 3, DirectionArrow = 4 };

  Kind kind() const { return kind_; }
  void setKind(Kind kind) { kind_ = kind; }
  int degree() const { return degree_; }
  void setDegree(int degree) { degree_ = degree; }
  const std::string& stationID() const { return stationID_; }
  void setStationID(std::string stationId) { stationID_ = std::move(stationId); }
  std::size_t vehicleIndex() const { return vehicleIndex_; }
  void setVehicleIndex(std::size_t index) { vehicleIndex_ = index; }

  bool isStation() const {
    return kind_ == Kind::FirstStation || kind_ == Kind::LastStation || kind_ == Kind::Station;
  }
  bool isVehicle() const { return kind_ == Kind::Vehicle; }

 private:
  Kind kind_ = Kind::Station;
  int degree_ = 0;
  std::string stationID_;
  std::size_t vehicleIndex_ = 0;
};
