#pragma once

#include "NearbyEntry.h"

// What the own-server nearby list hands back to the page that opened it:
// the entry the rider chose, just before the list closes. It is the record
// the list holds (position included); it lives only for the call.
class OtherNearByListPageDelegate {
 public:
  virtual ~OtherNearByListPageDelegate() = default;
  virtual void setOtherPoinOnMap(const NearbyEntry* entry) = 0;
};
