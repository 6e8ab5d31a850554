/*
 * Follows one vehicle on a map by asking the service for its state and redrawing marker, time bar
 * and panel from the reply. Loading builds the views, marks the rider's last position if one is
 * known, then posts the first refresh, so that its reply finds the views in place. Requests run
 * from idString_ and are answered in stateArrived, which decides what changes. One marker serves
 * both uses: replaceMarker swaps it and records its kind, and viewForAnnotation reads that kind to
 * choose the picture.
 */
#include "EachBusInfo.h"

#include "BusServiceUrls.h"
#include "ConfiguredMapCentre.h"
#include "Console.h"
#include "DemoPoiObject.h"
#include "OwnBackButton.h"
#include "RunLoop.h"
#include "ServiceClock.h"
#include "VehicleStateTexts.h"
#include "mapkit/ZoomButton.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

constexpr double kZoomButtonX = 267;
constexpr double kPanelMinimumFontSize = 9;
constexpr const char* kPositionReuseId = "my_position";
constexpr const char* kVehicleReuseId = "vehicle";

// Where the map opens when the rider's position is not known: the city's
// centre from the deployment's configuration, if it names one.
std::optional<Coordinate2D> configuredCityCentre() {
  const Coordinate2D centre = ConfiguredMapCentre::coordinate();
  // Only 0, 0 counts as not configured; a centre with just one of them zero is used.
  if (centre.latitude == 0 && centre.longitude == 0) return std::nullopt;
  return centre;
}

}  // namespace

std::shared_ptr<ui::ViewController> EachBusInfo::make(const EachBusInfoLink& link) {
  auto page = std::make_shared<EachBusInfo>();
  page->setTitle(link.title);
  page->setIdString(link.idString);
  return page;
}

// --- Building ---

void EachBusInfo::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::whiteColor());
  auto page = weakSelf(this);
  OwnBackButton::install(*this, [page] {
    if (auto self = page.lock()) self->goBackBtnPressed();
  });
  // showLastKnownPosition uses mapView_ without a check, so the views must be built first.
  buildLayout();
  showLastKnownPosition();
  // The first refresh follows the loading, on the loop's next pass.
  platform::RunLoop::main().post([page] {
    if (auto self = page.lock()) self->ShuaXinShijan();
  });
}

void EachBusInfo::buildLayout() {
  const double height = ui::Window::kScreenHeight;
  mapView_ = std::make_shared<mapkit::MapView>(view()->bounds());
  mapView_->setZoomLevel(kInitialZoomLevel);
  // Set before any marker is added, so the map can ask the page for the first marker's view too.
  mapView_->setDelegate(weakSelf(static_cast<mapkit::MapViewDelegate*>(this)));
  if (auto centre = configuredCityCentre()) mapView_->setCenterCoordinate(*centre);
  view()->insertSubview(mapView_, 0);

  timeBar_ = std::make_shared<ui::Label>(ui::Rect{0, 0, 320, 40});
  timeBar_->setTag(kTimeBarTag);
  timeBar_->setBackgroundColor(ui::Color::blackColor().withAlpha(0.5));
  timeBar_->setTextColor(ui::Color::whiteColor());
  timeBar_->setFont(ui::Font::system(17));
  view()->addSubview(timeBar_);

  // Lies on the right end of the time bar and is added after it, so the bar does not cover it.
  refreshButton_ = std::make_shared<ui::Button>(ui::Rect{280, 10, 25, 25});
  refreshButton_->setBackgroundImage(ui::Image::named("shuaxin.png"));
  refreshButton_->addTarget(weakSelf(this), &EachBusInfo::ShuaXinShijan);
  view()->addSubview(refreshButton_);

  using mapkit::ZoomButton;
  // The two zoom buttons touch, and end 4 points above the panel: at a height of 568 they span 312
  // to 361 and 361 to 410, and the panel starts at 414.
  view()->addSubview(ZoomButton::make({kZoomButtonX, height - 256, 45, 49}, ZoomButton::Zoom::In, weakSelf(this),
                                      &EachBusInfo::ZoomIn));
  view()->addSubview(ZoomButton::make({kZoomButtonX, height - 207, 45, 49}, ZoomButton::Zoom::Out, weakSelf(this),
                                      &EachBusInfo::ZoomOut));

  panel_ = std::make_shared<ui::View>(ui::Rect{0, height - 154, 320, 90});
  panel_->setTag(kPanelTag);
  panel_->setBackgroundColor(ui::Color::blackColor().withAlpha(0.5));
  view()->addSubview(panel_);
}

// "我的位置" stands where the rider was last seen; with no position known
// there is nothing true to mark.
void EachBusInfo::showLastKnownPosition() {
  const Coordinate2D known = DemoPoiObject::sharedDemoPoiObject().nowlocation();
  // Longitude alone decides: 0 means no position is known. The map then stays where buildLayout
  // left it, and no marker is added.
  if (known.longitude == 0) return;
  auto marker = std::make_shared<mapkit::Annotation>();
  marker->setCoordinate(known);
  marker->setSubtitle(kMyPosition);
  mapView_->setCenterCoordinate(known);
  replaceMarker(marker, false);
}

// --- Refresh ---

void EachBusInfo::ShuaXinShijan() {
  // An earlier request still running is not cancelled: every reply applies.
  requests_.send(PageRequests::Request(BusServiceUrls::Require_BusState(idString_))
                     .timeout(kTimeout)
                     .expects(PageRequests::Expects::Object)
                     .removesOverlay(),
                 [this](const Json& reply) { stateArrived(reply); });
}

void EachBusInfo::stateArrived(const Json& reply) {
  platform::Console::log(reply.dump());
  const BusStateRecord state = BusStateRecord::from(reply);
  if (reply.empty() || !state.isKnownVehicle()) {
    actions_.toast(kNoInformationToast);
    return;
  }
  // A known vehicle without a position keeps the marker already on the map, be it the rider's or
  // an earlier one of the vehicle, while the time bar and panel still take the new reply.
  if (state.hasPosition()) {
    showVehicleAt(state);
  } else {
    actions_.toast(kNoPositionToast);
  }
  timeBar_->setText(VehicleStateTexts::refreshTime(net::ServiceClock::shared().now()));
  fillPanel(state);
}

void EachBusInfo::showVehicleAt(const BusStateRecord& state) {
  const Coordinate2D where{state.Latitude, state.Longitude.value};
  // Each reply with a position centres the map again, so a map the rider has dragged away moves
  // back.
  mapView_->setCenterCoordinate(where, true);
  auto marker = std::make_shared<mapkit::Annotation>();
  marker->setCoordinate(where);
  marker->setTitle(VehicleStateTexts::markerTitle(state));
  replaceMarker(marker, true);
}

void EachBusInfo::replaceMarker(std::shared_ptr<mapkit::Annotation> marker, bool isVehicle) {
  if (marker_) mapView_->removeAnnotation(marker_);
  // Known before the map asks for the marker's view.
  markerIsVehicle_ = isVehicle;
  // Must be stored before addAnnotation: viewForAnnotation compares against marker_, and a vehicle
  // compared with the old marker would get the position picture.
  marker_ = std::move(marker);
  mapView_->addAnnotation(marker_);
  mapView_->selectAnnotation(marker_, true);
}

void EachBusInfo::fillPanel(const BusStateRecord& state) {
  // The panel holds only the lines of the vehicle last shown.
  panel_->removeAllSubviews();
  for (const auto& line : VehicleStateTexts::panel(state)) {
    auto label = std::make_shared<ui::Label>(ui::Rect{line.x, line.y, line.width, VehicleStateTexts::kRowHeight});
    label->setBackgroundColor(ui::Color::clearColor());
    label->setTextColor(ui::Color::whiteColor());
    label->setFont(ui::Font::system(VehicleStateTexts::kFontSize));
    // A line longer than its row shrinks rather than losing its end.
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumFontSize(kPanelMinimumFontSize);
    label->setText(line.text);
    panel_->addSubview(label);
  }
}

// --- Buttons ---

void EachBusInfo::ZoomIn() { mapView_->setZoomLevel(mapView_->zoomLevel() + 1); }

// Steps from the map's present level, not from a stored one: 14 becomes 13.
void EachBusInfo::ZoomOut() { mapView_->setZoomLevel(mapView_->zoomLevel() - 1); }

void EachBusInfo::goBackBtnPressed() {
  if (auto navigation = navigationController()) navigation->popToRootViewController(true);
}

// --- The map's questions ---

std::shared_ptr<mapkit::AnnotationView> EachBusInfo::viewForAnnotation(
    mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) {
  // The marker and the flag must both agree; any other annotation is drawn as a position.
  const bool vehicle = annotation == marker_ && markerIsVehicle_;
  const char* reuseId = vehicle ? kVehicleReuseId : kPositionReuseId;
  auto view = map.dequeueReusableAnnotationViewWithIdentifier(reuseId);
  if (view) {
    // A reused view still belongs to the marker it last served, so it is handed the new one.
    view->setAnnotation(annotation);
  } else {
    view = std::make_shared<mapkit::AnnotationView>(annotation, reuseId);
  }
  view->setImage(ui::Image::named(vehicle ? "carNow" : "icon_position.png"));
  view->setCanShowCallout(true);
  return view;
}
