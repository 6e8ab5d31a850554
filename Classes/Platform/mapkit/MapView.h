#pragma once

#include "Coordinate2D.h"
#include "mapkit/Annotation.h"
#include "mapkit/AnnotationView.h"
#include "mapkit/CalloutView.h"
#include "mapkit/CityTileCache.h"
#include "mapkit/MapProjection.h"
#include "mapkit/MapRect.h"
#include "mapkit/MapViewDelegate.h"
#include "mapkit/Polyline.h"
#include "mapkit/PolylineView.h"
#include "ui/EdgeInsets.h"
#include "ui/View.h"

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class PanGestureRecognizer;
class PinchGestureRecognizer;
class TapGestureRecognizer;
}  // namespace ui

namespace mapkit {

// A map of the city: the drawn streets, blocks, water and parks underneath (from
// the map kit's city store, drawn once per tile and zoom level, with their
// names), the overlays' lines over them and the annotations' views on top,
// stacked by their display layer, and the bubble above them all. Dragging pans it, pinching
// zooms it; a tap away from the annotations closes the bubble and tells the
// delegate what was tapped: a labelled place of the base map (its label or
// its dot, where the map letters names) or the map's coordinate there.
// Annotation views are asked of the delegate only for annotations on
// screen, and go back to a reuse pool by identifier when they leave it.
class MapView : public ui::View {
 public:
  static constexpr double kMinZoomLevel = 3;
  static constexpr double kMaxZoomLevel = 19;

  explicit MapView(ui::Rect frame);
  ~MapView() override;

  void setDelegate(std::weak_ptr<MapViewDelegate> delegate) { delegate_ = std::move(delegate); }

  // The region shown.
  Coordinate2D centerCoordinate() const;
  void setCenterCoordinate(Coordinate2D centre, bool animated = false);
  MapPoint centerMapPoint() const { return centre_; }
  void setCenterMapPoint(MapPoint centre);
  double zoomLevel() const { return zoom_; }
  void setZoomLevel(double zoomLevel);
  MapRect visibleMapRect() const;
  // Shows the whole rectangle as large as the view allows, centred on it.
  void setVisibleMapRect(const MapRect& rect) { setVisibleMapRect(rect, {}); }
  // The same within the view less the padding (points on each side), so
  // that what stands around the rectangle's edges stays in view.
  void setVisibleMapRect(const MapRect& rect, const ui::EdgeInsets& padding);
  MapProjection projection() const;
  ui::Point convertCoordinate(Coordinate2D coordinate) const;
  Coordinate2D convertPoint(ui::Point point) const;

  bool isTrafficEnabled() const { return traffic_; }
  void setTrafficEnabled(bool enabled) { changeDrawn(traffic_, enabled); }
  bool showsUserLocation() const { return showsUserLocation_; }
  void setShowsUserLocation(bool shows) { changeDrawn(showsUserLocation_, shows); }

  // Annotations.
  void addAnnotation(const std::shared_ptr<Annotation>& annotation);
  void addAnnotations(const std::vector<std::shared_ptr<Annotation>>& annotations);
  void removeAnnotation(const std::shared_ptr<Annotation>& annotation);
  // Taken as a copy: the map's own list may be handed in.
  void removeAnnotations(std::vector<std::shared_ptr<Annotation>> annotations);
  const std::vector<std::shared_ptr<Annotation>>& annotations() const { return annotations_; }
  // The view shown for the annotation now, or null while it is off screen.
  std::shared_ptr<AnnotationView> viewForAnnotation(const Annotation& annotation) const;
  std::shared_ptr<AnnotationView> dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier);
  void selectAnnotation(const std::shared_ptr<Annotation>& annotation, bool animated = false);
  void deselectAnnotation(bool animated = false);
  const std::shared_ptr<Annotation>& selectedAnnotation() const { return selected_; }
  // The bubble of the selected annotation, while one is shown.
  const std::shared_ptr<CalloutView>& callout() const { return callout_; }

  // Overlays: lines drawn as the delegate's overlay view says.
  void addOverlay(const std::shared_ptr<Polyline>& overlay);
  void removeOverlay(const std::shared_ptr<Polyline>& overlay);
  void removeOverlays(const std::vector<std::shared_ptr<Polyline>>& overlays);
  std::vector<std::shared_ptr<Polyline>> overlays() const;

  // The city underneath: null until the store has answered, and after a failure.
  const std::shared_ptr<const CityMap>& cityMap() const { return cityMap_; }
  void setCityMap(std::shared_ptr<const CityMap> map);
  const CityTileCache* tileCache() const { return tiles_.get(); }

  void draw(cairo_t* cr) const override;
  void layoutSubviews() override;
  std::string className() const override { return "MapView"; }

 protected:
  void didMoveToSuperview() override;
  void boundsDidChange() override { placeAnnotationViews(); }

 private:
  struct OverlayEntry {
    std::shared_ptr<Polyline> polyline;
    std::shared_ptr<PolylineView> view;
  };

  void setUpOnce();
  void loadCity();
  void panned(ui::PanGestureRecognizer& pan);
  void pinched(ui::PinchGestureRecognizer& pinch);
  void tapped(ui::TapGestureRecognizer& tap);
  // The labelled place whose label or dot lies under the point, if any.
  std::optional<MapPoi> placeAt(ui::Point point) const;
  void regionChanged(bool finished);
  void placeAnnotationViews();
  void showViewFor(const std::shared_ptr<Annotation>& annotation, ui::Point at);
  void stack(const std::shared_ptr<AnnotationView>& view);
  void recycleViewOf(const Annotation& annotation);
  void showCallout();
  void drawCity(cairo_t* cr) const;

  std::weak_ptr<MapViewDelegate> delegate_;
  MapPoint centre_;
  double zoom_ = 12;
  bool traffic_ = false;
  bool showsUserLocation_ = false;
  bool setUp_ = false;
  std::vector<std::shared_ptr<Annotation>> annotations_;
  std::map<const Annotation*, std::shared_ptr<AnnotationView>> shownViews_;
  std::map<std::string, std::vector<std::shared_ptr<AnnotationView>>> reusable_;
  std::vector<OverlayEntry> overlays_;
  std::shared_ptr<Annotation> selected_;
  std::shared_ptr<CalloutView> callout_;
  std::shared_ptr<const CityMap> cityMap_;
  std::unique_ptr<CityTileCache> tiles_;
  MapPoint gestureStartCentre_;
  double gestureStartZoom_ = 0;
};

}  // namespace mapkit
