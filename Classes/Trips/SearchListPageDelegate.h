#pragma once

#include "mapkit/PoiInfo.h"

// What the nearby place list hands back to the page that opened it: the
// place the rider chose, just before the list closes.
class SearchListPageDelegate {
 public:
  virtual ~SearchListPageDelegate() = default;
  virtual void setPoinOnMap(const mapkit::PoiInfo& place) = 0;
};
