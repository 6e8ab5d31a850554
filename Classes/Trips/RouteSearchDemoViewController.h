#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FramedPage.h"
#include "PageLinks.h"
#include "mapkit/MapViewDelegate.h"
#include "mapkit/TransitRouteResult.h"

namespace mapkit {
class MapView;
}
class PlanSummaryView;
class RouteAnnotation;
class RoutePolyline;

// The plan map: one transit plan drawn on the map, with a start mark "起点",
// an end mark "终点", a mark where each step begins and the course of each
// step (walks dashed green, rides solid blue), the view fitted to the whole
// plan and its marks. A summary panel, once filled (setTitle), opens the plan's detail
// pager when tapped.
class RouteSearchDemoViewController : public FramedPage, public mapkit::MapViewDelegate {
 public:
  static constexpr const char* kBundleFolder = "mapapi.bundle";
  static constexpr double kZoomOut = 0.3;

  static std::shared_ptr<ui::ViewController> make(const RouteSearchDemoViewControllerLink& link);

  void setBeginPointName(std::string name) { beginPointName_ = std::move(name); }
  void setOverPointName(std::string name) { overPointName_ = std::move(name); }
  void setPlan(std::optional<mapkit::TransitPlan> plan) { plan_ = std::move(plan); }
  void setIndex(long long index) { index_ = index; }
  long long index() const { return index_; }

  // Clears the map, then draws the plan; nothing more for no plan.
  void drawTransitRouteLine(const std::optional<mapkit::TransitPlan>& plan);
  // Shows the smallest area holding every point with room for the marks
  // around it, a little zoomed out.
  void mapViewFitMapPoint(const std::vector<mapkit::MapPoint>& points);
  void mapViewFitPolyLine(const mapkit::Polyline& polyline);
  // The full path of a file of the map kit's bundle, or nothing when the
  // name is empty or there is no bundle.
  static std::optional<std::string> getMyBundlePath1(const std::string& fileName);

  // Fills the summary panel from the plan at `index` and makes a tap on it
  // open the plan's detail pager.
  using FramedPage::setTitle;
  void setTitle(int index, const mapkit::TransitPlan& plan);
  void planView_OnClick();

  const std::shared_ptr<mapkit::MapView>& mapView() const { return mapView_; }
  const std::shared_ptr<PlanSummaryView>& planView() const { return planView_; }
  // The plan's lines, in step order.
  const std::vector<std::shared_ptr<RoutePolyline>>& routeLines() const { return lines_; }

  // mapkit::MapViewDelegate
  std::shared_ptr<mapkit::AnnotationView> viewForAnnotation(
      mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) override;
  std::shared_ptr<mapkit::PolylineView> viewForOverlay(mapkit::MapView& map,
                                                       const std::shared_ptr<mapkit::Polyline>& overlay) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  std::shared_ptr<mapkit::AnnotationView> getRouteAnnotationView(mapkit::MapView& map,
                                                                 const std::shared_ptr<RouteAnnotation>& mark);
  std::shared_ptr<mapkit::PolylineView> getRoutePolylineView(const std::shared_ptr<RoutePolyline>& line);
  static ui::Image bundleImage(const std::string& fileName);
  void addMark(Coordinate2D at, std::string title, int type);

  std::string beginPointName_;
  std::string overPointName_;
  std::optional<mapkit::TransitPlan> plan_;
  long long index_ = 0;
  std::shared_ptr<mapkit::MapView> mapView_;
  std::shared_ptr<PlanSummaryView> planView_;
  std::vector<std::shared_ptr<RoutePolyline>> lines_;
};
