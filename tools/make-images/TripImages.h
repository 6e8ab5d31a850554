#pragma once

#include "PictureEntry.h"

// Pictures of trip planning, the plan list and steps, the nearby search and
// its category panel, and the plan map's markers.
class TripImages {
 public:
  static void addTo(ImageList& list);

 private:
  static void addTripPage(ImageList& list);
  static void addPlanRows(ImageList& list);
  static void addNearby(ImageList& list);
  static void addPlanMapMarkers(ImageList& list);
};
