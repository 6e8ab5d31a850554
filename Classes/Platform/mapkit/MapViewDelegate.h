#pragma once

#include "Coordinate2D.h"
#include "mapkit/Annotation.h"
#include "mapkit/MapPoi.h"
#include "mapkit/Polyline.h"

#include <memory>

namespace mapkit {

class AnnotationView;
class MapView;
class PolylineView;

// What the map view asks of and tells its owner, all on the main thread. A view not
// given for an annotation or overlay leaves it undrawn.
class MapViewDelegate {
 public:
  virtual ~MapViewDelegate() = default;
  virtual std::shared_ptr<AnnotationView> viewForAnnotation(MapView&, const std::shared_ptr<Annotation>&) {
    return nullptr;
  }
  virtual std::shared_ptr<PolylineView> viewForOverlay(MapView&, const std::shared_ptr<Polyline>&) { return nullptr; }
  virtual void annotationViewForBubbleTapped(MapView&, AnnotationView&) {}
  virtual void didSelectAnnotationView(MapView&, AnnotationView&) {}
  virtual void regionDidChange(MapView&, bool /*animated*/) {}
  // A tap on the map away from annotations and labelled places, at that coordinate.
  virtual void onClickedMapBlank(MapView&, Coordinate2D) {}
  // A tap on a labelled place of the base map.
  virtual void onClickedMapPoi(MapView&, const MapPoi&) {}
};

}  // namespace mapkit
