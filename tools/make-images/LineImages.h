#pragma once

#include "PictureEntry.h"

// Pictures of the bus pages: query home, line detail with its station
// headers and panel, station page, arrival reminder, line map and the
// single-vehicle page.
class LineImages {
 public:
  static void addTo(ImageList& list);

 private:
  static void addQueryHome(ImageList& list);
  static void addLineDetail(ImageList& list);
  static void addVehicleMarkers(ImageList& list);
  static void addStationRows(ImageList& list);
  static void addStationPanel(ImageList& list);
  static void addReminder(ImageList& list);
  static void addMapControls(ImageList& list);
};
