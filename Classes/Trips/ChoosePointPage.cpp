/*
 * Lets the rider pick a point on a map and posts it as a notification. A tap goes through lookUp
 * to the reverse geocoder, whose answer clears the map, stores the address and places a new pin; a
 * tap on the pin's bubble then posts both and closes the page. Before that, the last known
 * position or the first location fix supplies a pin of its own. selectAddr_ and pin_ are read
 * together: the bubble hands over a point only when there is a pin and the address is no longer
 * kOwnPosition.
 */
#include "ChoosePointPage.h"

#include "Console.h"
#include "LastKnownPosition.h"
#include "MapPointRecord.h"
#include "OwnBackButton.h"
#include "mapkit/AnnotationView.h"
#include "mapkit/GeoCodeSearch.h"
#include "mapkit/LocationService.h"
#include "mapkit/MapView.h"
#include "mapkit/ReverseGeoCodeResult.h"
#include "mapkit/UserLocation.h"
#include "mapkit/ZoomButton.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/NotificationCenter.h"
#include "ui/Window.h"

namespace {

constexpr const char* kPinReuseId = "pin";
constexpr double kZoomButtonWidth = 45;
constexpr double kZoomButtonHeight = 49;
// Tops of the buttons above the screen's bottom edge.
constexpr double kZoomOutFromBottom = 207;
// The two offsets differ by 49, the height of a button, so zoom in sits directly on top of zoom
// out.
constexpr double kZoomInFromBottom = 256;

}  // namespace

std::shared_ptr<ui::ViewController> ChoosePointPage::make(const ChoosePointPageLink& link) {
  auto page = std::make_shared<ChoosePointPage>();
  page->setIsStart(link.isStart);
  return page;
}

ChoosePointPage::~ChoosePointPage() = default;

void ChoosePointPage::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::whiteColor());
  setTitle(kTitle);
  auto page = weakSelf(this);
  OwnBackButton::install(*this, [page] {
    if (auto self = page.lock()) self->goBackBtnPressed();
  });
  addZoomButtons();

  mapView_ = std::make_shared<mapkit::MapView>(view()->bounds());
  // Index 0 puts the map beneath the zoom buttons, which were added before it and would otherwise
  // be covered.
  view()->insertSubview(mapView_, 0);
  mapView_->setDelegate(weakSelf(static_cast<mapkit::MapViewDelegate*>(this)));
  mapView_->setZoomLevel(10);
  locService_ = std::make_shared<mapkit::LocationService>();
  locService_->setDelegate(weakSelf(static_cast<mapkit::LocationServiceDelegate*>(this)));
  locService_->startUserLocationService();
  mapView_->setShowsUserLocation(true);
  geocodesearch_ = std::make_shared<mapkit::GeoCodeSearch>();
  geocodesearch_->setDelegate(weakSelf(static_cast<mapkit::GeoCodeSearchDelegate*>(this)));
  mapView_->setZoomLevel(kZoomLevel);

  // Gives the map a centre in every case; a known position then centres it again and gets a pin.
  mapView_->setCenterCoordinate(LastKnownPosition::orCityCentre());
  if (const auto known = LastKnownPosition::get()) showOwnPosition(*known);
}

// The initial pin: where the rider is, which its bubble does not hand over.
void ChoosePointPage::showOwnPosition(Coordinate2D position) {
  // The first fix may arrive when the last known position is already pinned, so the earlier pin
  // goes first and only one remains.
  if (pin_) mapView_->removeAnnotation(pin_);
  auto own = std::make_shared<mapkit::Annotation>();
  own->setCoordinate(position);
  own->setSubtitle(kOwnPosition);
  mapView_->setCenterCoordinate(position);
  placePin(own);
}

void ChoosePointPage::addZoomButtons() {
  const double screenHeight = ui::Window::kScreenHeight;
  using mapkit::ZoomButton;
  // One row per button: its tag, its top edge measured up from the bottom of the screen, its zoom
  // direction and the method it calls.
  const struct {
    int tag;
    double top;
    ZoomButton::Zoom zoom;
    void (ChoosePointPage::*action)(ui::Button&);
  } buttons[] = {{kZoomInTag, screenHeight - kZoomInFromBottom, ZoomButton::Zoom::In, &ChoosePointPage::ZoomIn},
                 {kZoomOutTag, screenHeight - kZoomOutFromBottom, ZoomButton::Zoom::Out, &ChoosePointPage::ZoomOut}};
  for (const auto& each : buttons) {
    auto button = ZoomButton::make({kZoomButtonX, each.top, kZoomButtonWidth, kZoomButtonHeight}, each.zoom,
                                   weakSelf(this), each.action);
    button->setTag(each.tag);
    view()->addSubview(button);
  }
}

// Detaches the page from the map services so that they no longer call it while it goes away. The
// pointers are checked because they stay null until viewDidLoad has run.
void ChoosePointPage::viewControllerWillBeReleased() {
  if (mapView_) mapView_->setDelegate({});
  if (locService_) {
    locService_->stopUserLocationService();
    locService_->setDelegate({});
  }
  if (geocodesearch_) geocodesearch_->setDelegate({});
}

void ChoosePointPage::goBackBtnPressed() {
  if (auto navigation = navigationController()) navigation->popViewController(true);
}

// One tap is one level: from the opening level 14 the map goes to 15.
void ChoosePointPage::ZoomIn(ui::Button&) { mapView_->setZoomLevel(mapView_->zoomLevel() + 1); }

void ChoosePointPage::ZoomOut(ui::Button&) { mapView_->setZoomLevel(mapView_->zoomLevel() - 1); }

// --- Taps and addresses ---

void ChoosePointPage::onClickedMapBlank(mapkit::MapView&, Coordinate2D coordinate) { lookUp(coordinate); }

void ChoosePointPage::onClickedMapPoi(mapkit::MapView&, const mapkit::MapPoi& place) { lookUp(place.pt); }

void ChoosePointPage::lookUp(Coordinate2D coordinate) {
  // Cleared before the request is sent, so a fix arriving while the answer is pending cannot pull
  // the map away. It stays cleared even if sending fails.
  followsFixes_ = false;
  const bool sent = geocodesearch_->reverseGeoCode(coordinate);
  platform::Console::log(sent ? "反geo检索发送成功" : "反geo检索发送失败");
}

void ChoosePointPage::onGetReverseGeoCodeResult(mapkit::GeoCodeSearch&, const mapkit::ReverseGeoCodeResult& result,
                                                int error) {
  // The map is emptied before the error check. A failed lookup thus leaves no pin, and with pin_
  // null the bubble handler has nothing to post.
  mapView_->removeAnnotations(mapView_->annotations());
  mapView_->removeOverlays(mapView_->overlays());
  pin_.reset();
  if (error != 0) return;
  selectAddr_ = result.address;
  auto pin = std::make_shared<mapkit::Annotation>();
  // The pin goes to the location in the answer, not to the tapped coordinate, so the posted point
  // and address come from the same result.
  pin->setCoordinate(result.location);
  pin->setTitle(result.address);
  mapView_->setCenterCoordinate(result.location);
  placePin(pin);
}

// Remembers the pin for the bubble handler and for later removal, then selects it so that its
// bubble is there to tap. It has to be on the map before it can be selected.
void ChoosePointPage::placePin(const std::shared_ptr<mapkit::Annotation>& pin) {
  pin_ = pin;
  mapView_->addAnnotation(pin);
  mapView_->selectAnnotation(pin, true);
}

void ChoosePointPage::annotationViewForBubbleTapped(mapkit::MapView&, mapkit::AnnotationView&) {
  // selectAddr_ starts as kOwnPosition and changes only on a successful lookup, so the rider's own
  // pin is never posted.
  if (selectAddr_ == kOwnPosition || !pin_) return;
  // The point whose address this is: the pin's, wherever the map has moved since.
  const MapPointRecord record = MapPointRecord::make(selectAddr_, pin_->coordinate(), isStart_);
  // Observers of the notification may let go of the page; this reference keeps it alive until
  // goBackBtnPressed has returned.
  auto keep = shared_from_this();
  ui::NotificationCenter::defaultCenter().post(MapPointRecord::kNotification, nullptr, record.toJson());
  goBackBtnPressed();
}

void ChoosePointPage::didSelectAnnotationView(mapkit::MapView&, mapkit::AnnotationView&) {
  platform::Console::log("selected annotation");
}

std::shared_ptr<mapkit::AnnotationView> ChoosePointPage::viewForAnnotation(
    mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) {
  // A reused view still belongs to an earlier annotation and must be given the new one; image and
  // callout are set on both paths.
  auto view = map.dequeueReusableAnnotationViewWithIdentifier(kPinReuseId);
  if (view)
    view->setAnnotation(annotation);
  else
    view = std::make_shared<mapkit::AnnotationView>(annotation, kPinReuseId);
  view->setImage(ui::Image::named("icon_position.png"));
  view->setCanShowCallout(true);
  return view;
}

// --- Position ---

void ChoosePointPage::didUpdateUserLocation(mapkit::LocationService&, const mapkit::UserLocation& fix) {
  platform::Console::log("didUpdateUserLocation lat " + std::to_string(fix.location.latitude) + " lon " +
                         std::to_string(fix.location.longitude));
  // Each fix is logged, but only the first one moves the map, and only if no tap came before it.
  if (!followsFixes_) return;
  followsFixes_ = false;
  showOwnPosition(fix.location);
}

// A failure changes no state: followsFixes_ keeps its value, so a later fix can still centre the
// map.
void ChoosePointPage::didFailToLocateUserWithError(mapkit::LocationService&, int error) {
  platform::Console::log("location error " + std::to_string(error));
}
