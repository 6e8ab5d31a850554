/*
 * Builds one list by passing it through five page groups in turn and returns it by value.
 */
#include "ImageCatalogue.h"

#include "FrameImages.h"
#include "HomeImages.h"
#include "LineImages.h"
#include "ServiceImages.h"
#include "TripImages.h"

ImageList ImageCatalogue::all() {
  ImageList list;
  FrameImages::addTo(list);
  HomeImages::addTo(list);
  LineImages::addTo(list);
  TripImages::addTo(list);
  ServiceImages::addTo(list);
  return list;
}
