#pragma once

#include "Coordinate2D.h"

// The last position that any location-aware page has seen, shared by the
// pages that need the rider's position without running a location service of
// their own. Held in memory only: a fresh launch knows no position, and a
// longitude of exactly 0 means none is known yet.
class DemoPoiObject {
 public:
  static DemoPoiObject& sharedDemoPoiObject();

  Coordinate2D nowlocation() const { return nowlocation_; }
  void setNowlocation(Coordinate2D coordinate) { nowlocation_ = coordinate; }

 private:
  DemoPoiObject() = default;
  DemoPoiObject(const DemoPoiObject&) = delete;
  DemoPoiObject& operator=(const DemoPoiObject&) = delete;

  // Written and read on the main thread only, so no lock guards it.
  Coordinate2D nowlocation_;
};
