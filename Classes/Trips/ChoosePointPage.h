#pragma once

#include <memory>
#include <string>

#include "Coordinate2D.h"
#include "FramedPage.h"
#include "PageLinks.h"
#include "mapkit/GeoCodeSearchDelegate.h"
#include "mapkit/LocationServiceDelegate.h"
#include "mapkit/MapViewDelegate.h"

namespace mapkit {
class Annotation;
class GeoCodeSearch;
class LocationService;
class MapView;
}  // namespace mapkit
namespace ui {
class Button;
}

// The map point picker "地图选点": the rider taps a labelled place or any
// spot of the map, the page asks for the address there and puts one pin
// there with it; a tap on the pin's bubble posts "selectAddr" with that
// address and the pin's point (MapPointRecord) and closes the page. It opens
// around the rider's last known position (pinned "我的位置"), else on the
// city centre, and moves to the device's first fix until the rider taps.
class ChoosePointPage : public FramedPage,
                        public mapkit::MapViewDelegate,
                        public mapkit::LocationServiceDelegate,
                        public mapkit::GeoCodeSearchDelegate {
 public:
  static constexpr const char* kTitle = "地图选点";
  static constexpr const char* kOwnPosition = "我的位置";
  static constexpr double kZoomLevel = 14;
  static constexpr double kZoomButtonX = 267;
  static constexpr int kZoomInTag = 21;
  static constexpr int kZoomOutTag = 22;

  static std::shared_ptr<ui::ViewController> make(const ChoosePointPageLink& link);

  ChoosePointPage() = default;
  ~ChoosePointPage() override;

  void setIsStart(bool isStart) { isStart_ = isStart; }
  bool isStart() const { return isStart_; }
  const std::string& selectAddr() const { return selectAddr_; }
  const std::shared_ptr<mapkit::MapView>& mapView() const { return mapView_; }
  const std::shared_ptr<mapkit::Annotation>& pin() const { return pin_; }

  void goBackBtnPressed();
  void ZoomIn(ui::Button&);
  void ZoomOut(ui::Button&);

  // mapkit::MapViewDelegate
  std::shared_ptr<mapkit::AnnotationView> viewForAnnotation(mapkit::MapView& map,
                                                            const std::shared_ptr<mapkit::Annotation>& annotation) override;
  void annotationViewForBubbleTapped(mapkit::MapView&, mapkit::AnnotationView&) override;
  void didSelectAnnotationView(mapkit::MapView&, mapkit::AnnotationView&) override;
  void onClickedMapBlank(mapkit::MapView&, Coordinate2D coordinate) override;
  void onClickedMapPoi(mapkit::MapView&, const mapkit::MapPoi& place) override;
  // mapkit::LocationServiceDelegate
  void didUpdateUserLocation(mapkit::LocationService&, const mapkit::UserLocation& fix) override;
  void didFailToLocateUserWithError(mapkit::LocationService&, int error) override;
  // mapkit::GeoCodeSearchDelegate
  void onGetReverseGeoCodeResult(mapkit::GeoCodeSearch&, const mapkit::ReverseGeoCodeResult& result,
                                 int error) override;

 protected:
  void viewDidLoad() override;
  void viewControllerWillBeReleased() override;

 private:
  void addZoomButtons();
  void lookUp(Coordinate2D coordinate);
  void placePin(const std::shared_ptr<mapkit::Annotation>& pin);
  void showOwnPosition(Coordinate2D position);

  bool isStart_ = false;
  std::string selectAddr_ = kOwnPosition;
  std::shared_ptr<mapkit::MapView> mapView_;
  std::shared_ptr<mapkit::LocationService> locService_;
  std::shared_ptr<mapkit::GeoCodeSearch> geocodesearch_;
  std::shared_ptr<mapkit::Annotation> pin_;
  // Once the rider has tapped the map (or a fix has centred it), fixes no
  // longer move it.
  bool followsFixes_ = true;
};
