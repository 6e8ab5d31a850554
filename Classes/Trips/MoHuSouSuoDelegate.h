#pragma once

#include "Value.h"

// What the station tab of the point search page hands to the page: a copy
// of the chosen station's reply entry and the field it is for.
class MoHuSouSuoDelegate {
 public:
  virtual ~MoHuSouSuoDelegate() = default;
  virtual void setPoiToField(const Json& station, int number) = 0;
};
