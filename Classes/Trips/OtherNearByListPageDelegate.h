#pragma once

#include "Value.h"

// What the own-server nearby list hands back to the page that opened it:
// the entry the rider chose, just before the list closes. It is the entry
// the list holds, as the service sent it (position included); it lives only
// for the call.
class OtherNearByListPageDelegate {
 public:
  virtual ~OtherNearByListPageDelegate() = default;
  virtual void setOtherPoinOnMap(const Json* entry) = 0;
};
