#pragma once

#include "Value.h"

// What the favourite-station point list hands back: the chosen entry (a
// station record: StationID, StationName and, when known, StationMemo,
// Longitude and Latitude).
class ChoosePointByListPageDelegate {
 public:
  virtual ~ChoosePointByListPageDelegate() = default;
  virtual void setShouCangPoiToField(const Json& station) = 0;
};
