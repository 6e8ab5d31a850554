/*
 * Shows one transit plan on a map. The factory stores the plan and the names of its ends, and
 * viewDidLoad() builds the map and the hidden summary panel and then draws the plan. Drawing adds
 * a typed mark and line for each step; the map then asks its delegate, this page, how each one
 * looks, and the stored type decides the icon, colour and dashes. The page is the map's delegate
 * only while it is on screen. Once setTitle() has filled the panel, a tap on it opens the plan's
 * detail page.
 */
#include "RouteSearchDemoViewController.h"

#include <algorithm>
#include <filesystem>

#include "BusroutesPageDetail.h"
#include "NavigationBars.h"
#include "PlanSummaryView.h"
#include "RouteAnnotation.h"
#include "RoutePolyline.h"
#include "mapkit/AnnotationView.h"
#include "mapkit/MapView.h"
#include "mapkit/Mercator.h"
#include "mapkit/PolylineView.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/Window.h"

namespace {

constexpr double kBarsHeight = 64;
// Room around the plan for its marks: the start and end flags stand above
// their points.
constexpr ui::EdgeInsets kMarkRoom{.top = 44, .left = 24, .bottom = 16, .right = 24};

int typeOf(mapkit::TransitStep::Kind kind) {
  switch (kind) {
    case mapkit::TransitStep::Kind::Bus: return RouteAnnotation::kBus;
    case mapkit::TransitStep::Kind::Subway: return RouteAnnotation::kRail;
    case mapkit::TransitStep::Kind::Walking: return RouteAnnotation::kWalk;
  }
  return 0;
}

// The bundle picture of each mark type that has one, with its reuse
// identifier; flags (start and end) stand with their foot on the point.
struct MarkLook {
  const char* reuseIdentifier;
  const char* bundleImage;
  bool standsOnPoint;
};

std::optional<MarkLook> lookOf(int type) {
  switch (type) {
    case RouteAnnotation::kStart: return MarkLook{"start_node", "images/icon_nav_start.png", true};
    case RouteAnnotation::kEnd: return MarkLook{"end_node", "images/icon_nav_end.png", true};
    case RouteAnnotation::kBus: return MarkLook{"bus_node", "images/icon_nav_bus.png", false};
    case RouteAnnotation::kRail: return MarkLook{"rail_node", "images/icon_nav_rail.png", false};
    // A walking mark has no picture here because its icon is turned by its own angle;
    // getRouteAnnotationView() sets it for each mark.
    case RouteAnnotation::kWalk: return MarkLook{"walk_node", nullptr, false};
    // With no look, getRouteAnnotationView() returns null for the mark.
    default: return std::nullopt;
  }
}

}  // namespace

std::shared_ptr<ui::ViewController> RouteSearchDemoViewController::make(const RouteSearchDemoViewControllerLink& link) {
  // Everything is stored before the page is shown, because viewDidLoad() reads the names for its
  // title and draws the plan.
  auto page = std::make_shared<RouteSearchDemoViewController>();
  page->setBeginPointName(link.beginPointName);
  page->setOverPointName(link.overPointName);
  page->setPlan(link.plan);
  page->setIndex(link.index);
  return page;
}

void RouteSearchDemoViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  const std::string title = beginPointName_ + " -> " + overPointName_;
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, title);
  setTitle(title);

  const double height = ui::Window::kScreenHeight - kBarsHeight;
  mapView_ = std::make_shared<mapkit::MapView>(ui::Rect{0, 0, ui::Window::kScreenWidth, height});
  mapView_->setDelegate(weakSelf(static_cast<mapkit::MapViewDelegate*>(this)));
  view()->addSubview(mapView_);

  // The summary panel waits, hidden, until something fills it.
  planView_ = std::make_shared<PlanSummaryView>(
      ui::Rect{0, height - PlanSummaryView::kHeight, PlanSummaryView::kWidth, PlanSummaryView::kHeight});
  planView_->setBackgroundColor(ui::Color::whiteColor().withAlpha(0.9));
  planView_->setHidden(true);
  view()->addSubview(planView_);

  // Drawing comes last, as it needs the map and the delegate that supplies the views of its marks
  // and lines.
  drawTransitRouteLine(plan_);
}

void RouteSearchDemoViewController::viewWillAppear(bool) {
  mapView_->setDelegate(weakSelf(static_cast<mapkit::MapViewDelegate*>(this)));
}

// viewWillAppear() sets the delegate again when the page comes back.
void RouteSearchDemoViewController::viewWillDisappear(bool) { mapView_->setDelegate({}); }

// --- Drawing ---

void RouteSearchDemoViewController::drawTransitRouteLine(const std::optional<mapkit::TransitPlan>& plan) {
  // The old drawing is removed before the plan is checked, so passing no plan clears the map, and
  // drawing again does not pile up marks.
  mapView_->removeAnnotations(mapView_->annotations());
  mapView_->removeOverlays(mapView_->overlays());
  lines_.clear();
  if (!plan) return;

  // Begins with the two ends, so the fit at the bottom has points to work with even for a plan
  // without steps.
  std::vector<mapkit::MapPoint> all{mapkit::Mercator::mapPointForCoordinate(plan->starting),
                                    mapkit::Mercator::mapPointForCoordinate(plan->terminal)};
  for (const mapkit::TransitStep& step : plan->steps) {
    addMark(step.entrance.location, step.instruction, typeOf(step.kind));
    all.push_back(mapkit::Mercator::mapPointForCoordinate(step.entrance.location));
    auto line = std::make_shared<RoutePolyline>(step.points);
    line->setType(typeOf(step.kind));
    // The line is remembered before the map receives it, because viewForOverlay() finds it by
    // searching lines_ and the map may ask as soon as the overlay is added.
    lines_.push_back(line);
    mapView_->addOverlay(line);
    all.insert(all.end(), step.points.begin(), step.points.end());
  }
  // Every plan shows where it starts and ends, however many steps it has.
  // The two ends come last, so that their flags stand above the marks of
  // the steps that begin at the same points.
  addMark(plan->starting, "起点", RouteAnnotation::kStart);
  addMark(plan->terminal, "终点", RouteAnnotation::kEnd);
  mapViewFitMapPoint(all);
}

void RouteSearchDemoViewController::addMark(Coordinate2D at, std::string title, int type) {
  auto mark = std::make_shared<RouteAnnotation>();
  mark->setCoordinate(at);
  mark->setTitle(std::move(title));
  mark->setType(type);
  mapView_->addAnnotation(mark);
}

void RouteSearchDemoViewController::mapViewFitMapPoint(const std::vector<mapkit::MapPoint>& points) {
  // With no points the searches below would return end iterators, which must not be dereferenced.
  if (points.empty()) return;
  // Each search yields iterators to the points with the least and greatest coordinate, and the two
  // axes may pick different points. For (2, 9) and (5, 4) the rectangle starts at (2, 4) and is 3
  // wide and 5 high.
  const auto [minX, maxX] =
      std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  const auto [minY, maxY] =
      std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
  // The rectangle from the least to the greatest corner, so that the area
  // shown spans every point both ways, with room for the marks standing on
  // the points at its edges.
  mapView_->setVisibleMapRect({{minX->x, minY->y}, maxX->x - minX->x, maxY->y - minY->y}, kMarkRoom);
  // Must follow the fit, since it reads the zoom level that the fit chose and lowers it by
  // kZoomOut.
  mapView_->setZoomLevel(static_cast<float>(mapView_->zoomLevel()) - static_cast<float>(kZoomOut));
}

void RouteSearchDemoViewController::mapViewFitPolyLine(const mapkit::Polyline& polyline) {
  mapViewFitMapPoint(polyline.points());
}

// --- The map's questions ---

std::shared_ptr<mapkit::AnnotationView> RouteSearchDemoViewController::viewForAnnotation(
    mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) {
  // Annotations of another class fail the cast and get no view from this page.
  auto mark = std::dynamic_pointer_cast<RouteAnnotation>(annotation);
  return mark ? getRouteAnnotationView(map, mark) : nullptr;
}

std::shared_ptr<mapkit::PolylineView> RouteSearchDemoViewController::viewForOverlay(
    mapkit::MapView&, const std::shared_ptr<mapkit::Polyline>& overlay) {
  // The map kit's lines are not polymorphic: a plan line is known by identity.
  const auto line =
      std::find_if(lines_.begin(), lines_.end(), [&overlay](const auto& own) { return own.get() == overlay.get(); });
  // Returning the entry of lines_ rather than the overlay keeps the RoutePolyline type, and with
  // it the step type that decides the style.
  return line == lines_.end() ? nullptr : getRoutePolylineView(*line);
}

std::shared_ptr<mapkit::AnnotationView> RouteSearchDemoViewController::getRouteAnnotationView(
    mapkit::MapView& map, const std::shared_ptr<RouteAnnotation>& mark) {
  const auto look = lookOf(mark->type());
  if (!look) return nullptr;
  // There is one reuse identifier for each mark type, so a reused view already has the right
  // picture and offset and only needs its new mark.
  auto view = map.dequeueReusableAnnotationViewWithIdentifier(look->reuseIdentifier);
  if (view) {
    view->setAnnotation(mark);
  } else {
    view = std::make_shared<mapkit::AnnotationView>(mark, look->reuseIdentifier);
    if (look->bundleImage) view->setImage(bundleImage(look->bundleImage));
    // A view is centred on its point, so moving it up by half its height puts its foot there: a
    // picture 40 high moves up 20. The image has to be set first, because its height is read here.
    if (look->standsOnPoint) view->setCenterOffset({0, -view->image().size().height / 2});
    view->setCanShowCallout(true);
  }
  // A walking mark's turn is its own, so its picture is set every time.
  if (mark->type() == RouteAnnotation::kWalk) {
    view->setImage(ui::Image::named("icon_nav_walk").imageRotatedByDegrees(mark->degree()));
  }
  return view;
}

std::shared_ptr<mapkit::PolylineView> RouteSearchDemoViewController::getRoutePolylineView(
    const std::shared_ptr<RoutePolyline>& line) {
  auto view = std::make_shared<mapkit::PolylineView>(line);
  view->setFillColor({0, 1, 1, 1});
  view->setLineWidth(3);
  // Only walking is dashed; bus, subway and untyped lines share the solid style.
  if (line->type() == RouteAnnotation::kWalk) {
    view->setStrokeColor({0, 1, 0, 0.7});
    view->setDashed(true);
  } else {
    view->setStrokeColor({0, 0, 1, 0.7});
  }
  return view;
}

std::optional<std::string> RouteSearchDemoViewController::getMyBundlePath1(const std::string& fileName) {
  if (fileName.empty()) return std::nullopt;
  const std::filesystem::path bundle = std::filesystem::path(ui::Image::searchPath()) / kBundleFolder;
  // With an error code, is_directory() reports a failure by returning false instead of throwing,
  // so an unreadable folder counts as a missing one.
  std::error_code error;
  if (!std::filesystem::is_directory(bundle, error)) return std::nullopt;
  // Only the folder has been checked, so the path may name a file that does not exist.
  return (bundle / fileName).string();
}

ui::Image RouteSearchDemoViewController::bundleImage(const std::string& fileName) {
  // The path serves only as a test that the name is not empty and the bundle is there. If not, an
  // empty image is returned.
  if (!getMyBundlePath1(fileName)) return {};
  // Through the images folder, so that the double-scale picture is preferred.
  return ui::Image::named(std::string(kBundleFolder) + "/" + fileName);
}

// --- Summary panel ---

void RouteSearchDemoViewController::setTitle(int index, const mapkit::TransitPlan& plan) {
  // The panel is created in viewDidLoad(), so the view must have loaded before this is called.
  planView_->fill(index, plan);
  planView_->setHidden(false);
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  tap->addTarget(weakSelf(this), &RouteSearchDemoViewController::planView_OnClick);
  planView_->addGestureRecognizer(tap);
}

void RouteSearchDemoViewController::planView_OnClick() {
  // A tap does nothing when there is no plan to show or no navigation controller to push onto.
  if (!plan_ || !navigationController()) return;
  auto detail = BusroutesPageDetail::make(
      {.itemDict = {plan_}, .beginPointName = beginPointName_, .overPointName = overPointName_});
  navigationController()->pushViewController(detail, true);
}
