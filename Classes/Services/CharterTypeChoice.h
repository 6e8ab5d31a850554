#pragma once

#include "BusTypeRecord.h"
#include "PageLinks.h"

// The request form opened on a vehicle type of the service's lists.
class CharterTypeChoice {
 public:
  // From the vehicle-type list: an absent or null value presets an empty text.
  static BancheCommitViewControllerLink fromTypeList(const BusTypeRecord& type);
  // From the charter page's pictures: a null value presets an empty text, an
  // absent one presets nothing.
  static BancheCommitViewControllerLink fromPicture(const BusTypeRecord& type);
};
