#include "NearbyPointLookup.h"

#include "Console.h"
#include "DemoPoiObject.h"
#include "mapkit/GeoCodeSearch.h"
#include "mapkit/LocationService.h"

namespace {

constexpr const char* kSentLine = "反geo检索发送成功";
constexpr const char* kRefusedLine = "反geo检索发送失败";

}  // namespace

NearbyPointLookup::NearbyPointLookup(Events events)
    : events_(std::move(events)),
      geocoder_(std::make_shared<mapkit::GeoCodeSearch>()),
      locationService_(std::make_shared<mapkit::LocationService>()) {}

NearbyPointLookup::~NearbyPointLookup() = default;

// The service reports on a later turn of the loop, so the delegates set
// now hear even the first fix.
void NearbyPointLookup::start() {
  locationService_->startUserLocationService();
  geocoder_->setDelegate(weak_from_this());
  locationService_->setDelegate(weak_from_this());
}

void NearbyPointLookup::stop() {
  geocoder_->setDelegate({});
  locationService_->stopUserLocationService();
  locationService_->setDelegate({});
}

// The first fix finds no earlier one; the second stops the service and is
// handled all the same.
void NearbyPointLookup::didUpdateUserLocation(mapkit::LocationService& service, const mapkit::UserLocation& fix) {
  DemoPoiObject::sharedDemoPoiObject().setNowlocation(fix.location);
  if (fixCount_ >= 1) {
    if (position_.latitude != 0 || position_.longitude != 0)
      service.stopUserLocationService();
    else
      fixCount_ = 0;
  }
  position_ = fix.location;
  ++fixCount_;
  events_.located(position_);
}

void NearbyPointLookup::lookUp(Coordinate2D point) {
  lookedUp_ = point;
  platform::Console::log(geocoder_->reverseGeoCode(lookedUp_) ? kSentLine : kRefusedLine);
}

void NearbyPointLookup::onGetReverseGeoCodeResult(mapkit::GeoCodeSearch&, const mapkit::ReverseGeoCodeResult& result,
                                                  int error) {
  if (error == 0) {
    events_.addressFound(result);
    return;
  }
  events_.addressFailed(lookedUp_);
}
