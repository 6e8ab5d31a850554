#include "EachBusMapPage.h"

#include "BusPositionListRecord.h"
#include "BusServiceUrls.h"
#include "NavigationBars.h"
#include "RealtimeRefreshInterval.h"
#include "RunLoop.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/ZoomButton.h"
#include "ui/Button.h"
#include "ui/Window.h"

namespace {

constexpr double kButtonX = 267;
constexpr const char* kVehicleReuseId = "rail_node";

struct AnnotationLook {
  const char* reuseIdentifier;
  const char* image;
  // Flags stand with their foot on the point; dots are centred on it.
  bool standsOnPoint;
  // The line's two end flags stand above the vehicles passing them.
  int displayLayer;
};

AnnotationLook lookOf(BusLineAnnotation::Kind kind) {
  switch (kind) {
    case BusLineAnnotation::Kind::FirstStation: return {"start_node", "begin_point", true, 1};
    case BusLineAnnotation::Kind::LastStation: return {"end_node", "end_point", true, 1};
    case BusLineAnnotation::Kind::Station: return {"bus_node", "circle_blue", false, 0};
    case BusLineAnnotation::Kind::Vehicle: return {kVehicleReuseId, "carNow", false, 0};
    case BusLineAnnotation::Kind::DirectionArrow: break;
  }
  return {"route_node", "direction", false, 0};
}

}  // namespace

std::shared_ptr<ui::ViewController> EachBusMapPage::make(const EachBusMapPageLink& link) {
  auto page = std::make_shared<EachBusMapPage>();
  page->setTitle(link.title);
  page->setRouteID(link.RouteID);
  page->setUpInfoDict(link.UpInfoDict);
  page->setDowmInfoDict(link.DowmInfoDict);
  page->setDownUp(link.DownUp);
  return page;
}

void EachBusMapPage::setDowmInfoDict(std::optional<SegmentRecord> down) {
  hasDown_ = down.has_value();
  down_ = down ? std::move(*down) : SegmentRecord{};
}

// --- Building ---

void EachBusMapPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  // An empty title keeps the one the opener gave.
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, "");
  // A line of one direction has only its up direction to show.
  if (!hasDown_) downUp_ = kUp;
  buildLayout();
  search_.setCompletion(
      [this](const mapkit::BusLineResult& result, mapkit::SearchErrorCode code) { searchAnswered(result, code); });
  Revise();
  platform::RunLoop::main().after(kExtraRequestDelay, [page = weakSelf(this)] {
    if (auto alive = page.lock()) alive->mainWeiboThread();
  });
}

void EachBusMapPage::buildLayout() {
  const double height = ui::Window::kScreenHeight;
  const double width = ui::Window::kScreenWidth;
  mapView_ = std::make_shared<mapkit::MapView>(view()->bounds());
  mapView_->setTag(kMapTag);
  mapView_->setTrafficEnabled(true);
  mapView_->setZoomLevel(kInitialZoomLevel);
  mapView_->setDelegate(weakSelf(static_cast<mapkit::MapViewDelegate*>(this)));
  view()->insertSubview(mapView_, 0);

  directionButton_ = std::make_shared<ui::Button>(ui::Rect{kButtonX, 27, 45, 44});
  directionButton_->setTag(kDirectionButtonTag);
  directionButton_->setImage(ui::Image::named(showsDown() ? "xiaxing.png" : "shangxing.png"));
  directionButton_->setImage(ui::Image::named("shangxing_h.png"), ui::ControlStateHighlighted);
  directionButton_->addTarget(weakSelf(this), &EachBusMapPage::rightBtnPressed);
  view()->addSubview(directionButton_);

  using mapkit::ZoomButton;
  view()->addSubview(ZoomButton::make({kButtonX, height - 226, 45, 49}, ZoomButton::Zoom::In, weakSelf(this),
                                      &EachBusMapPage::ZoomIn));
  view()->addSubview(ZoomButton::make({kButtonX, height - 177, 45, 49}, ZoomButton::Zoom::Out, weakSelf(this),
                                      &EachBusMapPage::ZoomOut));

  trafficButton_ = std::make_shared<ui::Button>(ui::Rect{width - 50, 80, 40, 40});
  trafficButton_->setBackgroundImage(ui::Image::named("luKuangSelect"));
  trafficButton_->addTarget(weakSelf(this), &EachBusMapPage::didLuKuang);
  view()->addSubview(trafficButton_);
}

// --- Drawing a direction ---

void EachBusMapPage::Revise() {
  if (showsDown() && !hasDown_) {
    actions_.toast(kNoDownToast);
    return;
  }
  infoArray_ = shownDirection().StationList;
  const std::string& mapLineId = shownDirection().Baidumapid;
  if (!mapLineId.empty()) {
    // The search draws when it answers; one that cannot be sent leaves the map as it is.
    search_.busLineSearch(mapkit::CityMapStore::shared().city(), mapLineId);
  } else {
    draw(LineMapMarks::fromOwnStations(infoArray_));
  }
  startTimerOnce();
}

void EachBusMapPage::searchAnswered(const mapkit::BusLineResult& result, mapkit::SearchErrorCode code) {
  if (code != mapkit::SearchErrorCode::NoError) {
    clearMap();
    return;
  }
  draw(LineMapMarks::fromSearch(result, infoArray_));
}

void EachBusMapPage::clearMap() {
  // A copy: the map's own list shrinks while it is worked through.
  const auto annotations = mapView_->annotations();
  mapView_->removeAnnotations(annotations);
  mapView_->removeOverlays(mapView_->overlays());
  vehicleMarks_.clear();
}

void EachBusMapPage::draw(const LineMapMarks::Drawing& drawing) {
  clearMap();
  for (const auto& station : drawing.stations) mapView_->addAnnotation(station);
  for (const auto& piece : drawing.course) mapView_->addOverlay(piece);
  // A line fitted to the map stays fitted: centring it on its first
  // station afterwards would push its far end off the screen.
  if (drawing.fitTo && !drawing.fitTo->points().empty())
    fitTo(*drawing.fitTo);
  else if (drawing.centre)
    mapView_->setCenterCoordinate(*drawing.centre, true);
}

// The whole line, with room for the end marks that stand above their
// stations and clear of the buttons along the right edge.
void EachBusMapPage::fitTo(const mapkit::Polyline& line) {
  mapView_->setVisibleMapRect(line.boundingMapRect(), kFitPadding);
  mapView_->setZoomLevel(mapView_->zoomLevel() - kFitZoomOut);
}

void EachBusMapPage::startTimerOnce() {
  if (timerCreated_) return;
  timerCreated_ = true;
  timer_.start(RealtimeRefreshInterval::seconds(), [this] { mainWeiboThread(); });
}

// --- Vehicles ---

void EachBusMapPage::mainWeiboThread() {
  // Once a reply has come, ticks wait for the running request instead of piling up.
  if (requests_.isBusy() && isFished_) return;
  requests_.cancelAll();
  const std::string segmentId = shownDirection().SegmentID;
  requests_.send(
      PageRequests::Request(BusServiceUrls::QueryDetail_ByRouteID(routeID_, segmentId))
          .timeout(kTimeout)
          .expects(PageRequests::Expects::Object),
      [this, segmentId](const Json& reply) { vehiclesArrived(segmentId, reply); }, [this] { isFished_ = true; });
}

void EachBusMapPage::vehiclesArrived(const std::string& segmentId, const Json& reply) {
  isFished_ = true;
  // The rider has turned to the other direction since: these vehicles are not on it.
  if (segmentId != shownDirection().SegmentID) return;
  realTimeArray_ = BusPositionListRecord::from(reply).BusPosList;
  showVehicles();
}

void EachBusMapPage::showVehicles() {
  for (const auto& mark : vehicleMarks_) mapView_->removeAnnotation(mark);
  vehicleMarks_ = LineMapMarks::vehicles(realTimeArray_, title());
  for (const auto& mark : vehicleMarks_) mapView_->addAnnotation(mark);
}

// --- Buttons ---

void EachBusMapPage::rightBtnPressed() {
  if (!hasDown_) {
    actions_.toast(kNoDownToast);
    return;
  }
  downUp_ = showsDown() ? kUp : kDown;
  directionButton_->setImage(ui::Image::named(showsDown() ? "xiaxing.png" : "shangxing.png"));
  Revise();
  mainWeiboThread();
}

void EachBusMapPage::didLuKuang() {
  const bool selected = !trafficButton_->isSelected();
  trafficButton_->setSelected(selected);
  mapView_->setTrafficEnabled(!selected);
  trafficButton_->setBackgroundImage(ui::Image::named(selected ? "luKuang.png" : "luKuangSelect"));
}

void EachBusMapPage::ZoomIn() { mapView_->setZoomLevel(mapView_->zoomLevel() + 1); }

void EachBusMapPage::ZoomOut() { mapView_->setZoomLevel(mapView_->zoomLevel() - 1); }

// --- The map's questions ---

std::shared_ptr<mapkit::AnnotationView> EachBusMapPage::viewForAnnotation(
    mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) {
  auto mark = std::dynamic_pointer_cast<BusLineAnnotation>(annotation);
  if (!mark) return nullptr;
  const AnnotationLook look = lookOf(mark->kind());
  auto view = map.dequeueReusableAnnotationViewWithIdentifier(look.reuseIdentifier);
  if (view) {
    view->setAnnotation(annotation);
  } else {
    view = std::make_shared<mapkit::AnnotationView>(annotation, look.reuseIdentifier);
  }
  const ui::Image image = ui::Image::named(look.image);
  // A direction arrow points its own way.
  view->setImage(mark->kind() == BusLineAnnotation::Kind::DirectionArrow ? image.imageRotatedByDegrees(mark->degree())
                                                                         : image);
  view->setCanShowCallout(true);
  view->setCenterOffset({0, look.standsOnPoint ? -view->image().size().height / 2 : 0});
  view->setDisplayLayer(look.displayLayer);
  return view;
}

std::shared_ptr<mapkit::PolylineView> EachBusMapPage::viewForOverlay(mapkit::MapView&,
                                                                     const std::shared_ptr<mapkit::Polyline>& overlay) {
  auto view = std::make_shared<mapkit::PolylineView>(overlay);
  view->setFillColor(ui::Color::rgb(0, 255, 255));
  view->setStrokeColor(ui::Color::blueColor().withAlpha(0.7));
  view->setLineWidth(3);
  return view;
}

// A station's bubble opens its station page; a vehicle is no station.
void EachBusMapPage::annotationViewForBubbleTapped(mapkit::MapView&, mapkit::AnnotationView& view) {
  auto mark = std::dynamic_pointer_cast<BusLineAnnotation>(view.annotation());
  if (!mark || !mark->isStation()) return;
  actions_.push(EveryBusInZhanDianPageLink{.StationID = mark->stationID(), .title = mark->title()});
}
