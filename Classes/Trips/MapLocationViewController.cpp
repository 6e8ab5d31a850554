#include "MapLocationViewController.h"

#include "Console.h"
#include "DemoPoiObject.h"
#include "PublicMethodViews.h"
#include "mapkit/Annotation.h"
#include "mapkit/GeoCodeSearch.h"
#include "mapkit/LocationService.h"
#include "mapkit/MapView.h"

std::shared_ptr<ui::ViewController> MapLocationViewController::make(const MapLocationViewControllerLink&) {
  return std::make_shared<MapLocationViewController>();
}

MapLocationViewController::~MapLocationViewController() { release(); }

void MapLocationViewController::viewDidLoad() {
  // The view shows nothing and lets every touch through to the host.
  view()->setBackgroundColor(ui::Color::clearColor());
  view()->setUserInteractionEnabled(false);
  annotationTitle_.reset();
  // The map is never shown: it keeps the mark of the last place found.
  if (!mapView_) mapView_ = std::make_shared<mapkit::MapView>(view()->bounds());
  mapView_->setDelegate(weakSelf(static_cast<mapkit::MapViewDelegate*>(this)));
  geocodesearch_ = std::make_unique<mapkit::GeoCodeSearch>();
  locService_ = std::make_shared<mapkit::LocationService>();
  locService_->startUserLocationService();
  mapView_->setShowsUserLocation(false);
  mapView_->setShowsUserLocation(true);
  // A host adds this view to its own without showing this controller as a
  // page, so its appearance may never be announced: the callbacks are
  // attached now (the service reports on a later turn of the loop).
  attachDelegates();
}

void MapLocationViewController::viewWillAppear(bool) { attachDelegates(); }

void MapLocationViewController::attachDelegates() {
  if (geocodesearch_) geocodesearch_->setDelegate(weakSelf(static_cast<mapkit::GeoCodeSearchDelegate*>(this)));
  if (locService_) locService_->setDelegate(weakSelf(static_cast<mapkit::LocationServiceDelegate*>(this)));
}

void MapLocationViewController::viewControllerWillBeReleased() { release(); }

void MapLocationViewController::release() {
  if (mapView_) mapView_->setDelegate({});
  if (locService_) {
    locService_->setDelegate({});
    locService_->stopUserLocationService();
  }
  if (geocodesearch_) geocodesearch_->setDelegate({});
}

// --- The location service ---

void MapLocationViewController::didUpdateUserLocation(mapkit::LocationService& service,
                                                      const mapkit::UserLocation& fix) {
  // The second fix stops the service; it is handled all the same.
  if (seletNum_ >= 1) {
    if (point_.latitude != 0 || point_.longitude != 0) {
      service.stopUserLocationService();
    } else {
      seletNum_ = 0;
    }
  }
  point_ = fix.location;
  const bool sent = geocodesearch_ && geocodesearch_->reverseGeoCode(point_);
  platform::Console::log(sent ? "反geo检索发送成功" : "反geo检索发送失败");
  ++seletNum_;
}

// --- The reverse geocoder ---

void MapLocationViewController::onGetReverseGeoCodeResult(mapkit::GeoCodeSearch&,
                                                          const mapkit::ReverseGeoCodeResult& result, int error) {
  if (annotationTitle_) mapView_->removeAnnotation(annotationTitle_);
  annotationTitle_ = std::make_shared<mapkit::Annotation>();
  mapView_->addAnnotation(annotationTitle_);
  if (error != 0) {
    PublicMethod::setAlertInfo(kLocateFailedToast, *view());
    return;
  }
  mapView_->setCenterCoordinate(result.location);
  if (result.poiList.empty()) return;
  annotationTitle_->setCoordinate(result.location);
  annotationTitle_->setTitle(result.poiList.front().name);
  DemoPoiObject::sharedDemoPoiObject().setNowlocation(result.location);
}
