#pragma once

#include "mapkit/PoiInfo.h"

// What the map tab of the point search page hands to the page: the chosen
// place and the field it is for.
class ZuVoMoHuDelegate {
 public:
  virtual ~ZuVoMoHuDelegate() = default;
  virtual void setPoinOnMap(const mapkit::PoiInfo& place, int number) = 0;
};
