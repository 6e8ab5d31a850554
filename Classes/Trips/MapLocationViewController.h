#pragma once

#include <cstdint>
#include <memory>

#include "Coordinate2D.h"
#include "LoggedLocationEvents.h"
#include "PageLinks.h"
#include "mapkit/GeoCodeSearchDelegate.h"
#include "mapkit/MapViewDelegate.h"
#include "ui/ViewController.h"

namespace mapkit {
class Annotation;
class GeoCodeSearch;
class LocationService;
class MapView;
}  // namespace mapkit

// A locator without a screen: a host page adds its (empty) view to its own
// and keeps it. It takes the rider's position from the location service,
// asks the reverse geocoder for the address there and keeps the address's
// location as the last known position (DemoPoiObject) when the answer
// names a place nearby. It handles two fixes and then stops the service
// for good; a geocoding failure shows the toast "获取位置失败" over the host.
class MapLocationViewController : public ui::ViewController,
                                  public LoggedLocationEvents,
                                  public mapkit::GeoCodeSearchDelegate,
                                  public mapkit::MapViewDelegate {
 public:
  static constexpr const char* kLocateFailedToast = "获取位置失败";

  static std::shared_ptr<ui::ViewController> make(const MapLocationViewControllerLink& link);

  MapLocationViewController() = default;
  ~MapLocationViewController() override;

  Coordinate2D point() const { return point_; }
  std::int64_t seletNum() const { return seletNum_; }
  const std::shared_ptr<mapkit::MapView>& mapView() const { return mapView_; }
  const std::shared_ptr<mapkit::Annotation>& annotationTitle() const { return annotationTitle_; }
  const std::shared_ptr<mapkit::LocationService>& locService() const { return locService_; }

  // mapkit::LocationServiceDelegate
  void didUpdateUserLocation(mapkit::LocationService& service, const mapkit::UserLocation& fix) override;
  // mapkit::GeoCodeSearchDelegate
  void onGetReverseGeoCodeResult(mapkit::GeoCodeSearch&, const mapkit::ReverseGeoCodeResult& result,
                                 int error) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewControllerWillBeReleased() override;

 private:
  void attachDelegates();
  void release();

  std::shared_ptr<mapkit::MapView> mapView_;
  std::shared_ptr<mapkit::LocationService> locService_;
  std::unique_ptr<mapkit::GeoCodeSearch> geocodesearch_;
  Coordinate2D point_;
  std::shared_ptr<mapkit::Annotation> annotationTitle_;
  std::int64_t seletNum_ = 0;
};
