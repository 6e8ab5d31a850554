/*
 * Opens the route map page through the page registry on a navigation stack, hands it small transit
 * plans and checks what it draws: marks, lines, colours, the fitted area and the summary panel
 * that leads to the detail pager. The fixture registers the pages and shows the stack first;
 * open() then pushes a page and runs the loop's due work before a test looks at the map.
 * Annotations and lines are compared as ordered lists, so a test fails on a changed order as well
 * as on changed content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BusroutesPageDetail.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "PlanPagesFixture.h"
#include "PlanSummaryView.h"
#include "RouteAnnotation.h"
#include "RoutePolyline.h"
#include "RouteSearchDemoViewController.h"
#include "TripPlans.h"
#include "mapkit/AnnotationView.h"
#include "mapkit/MapView.h"
#include "mapkit/PolylineView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Sight.h"

namespace {

using mapkit::TransitStep;
using TripPlans::plan;
using TripPlans::ride;
using TripPlans::walk;

// gtest builds a new fixture for each test, so every test has its own stack, while the page
// registry is shared and is registered into again each time.
class RouteSearchDemoViewControllerPageTest : public PlanPagesFixture {
 protected:
  // The station query is answered with an empty list beforehand, so a page that asks for it has a
  // reply. A plain root page lies at the bottom of the stack, and what open() pushes comes on top
  // of it.
  RouteSearchDemoViewControllerPageTest() {
    transport().reply("http://bus.test/BusService/Query_ByStationIDEx/*", "[]");
    PageCatalogue::registerAll(PageRegistry::shared());
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    show(navigation);
  }

  // Makes the page from its link alone, so a lost registration shows up here as a null page.
  // EXPECT is used with an early return because gtest's ASSERT macros can't be used in a function
  // that returns a value.
  std::shared_ptr<RouteSearchDemoViewController> open(std::optional<mapkit::TransitPlan> shown, int index = 0) {
    auto page = std::dynamic_pointer_cast<RouteSearchDemoViewController>(
        PageRegistry::shared().make(RouteSearchDemoViewControllerLink{
            .plan = shown, .beginPointName = "鼓楼", .overPointName = "夫子庙", .index = index}));
    EXPECT_TRUE(page) << "registered for its link";
    if (!page) return nullptr;
    navigation->pushViewController(page, false);
    loop().runDue();
    return page;
  }
  // Lists type and title in the order the map holds them. An annotation that is no RouteAnnotation
  // is listed as -1 instead of being skipped, so a stray one breaks the comparison.
  static std::vector<std::pair<int, std::string>> marks(const RouteSearchDemoViewController& page) {
    std::vector<std::pair<int, std::string>> list;
    for (const auto& annotation : page.mapView()->annotations()) {
      auto mark = std::dynamic_pointer_cast<RouteAnnotation>(annotation);
      list.emplace_back(mark ? mark->type() : -1, annotation->title());
    }
    return list;
  }
  // The types are read from the page's own lines, not from the map. The counts are compared first,
  // since a line the page kept but never laid on the map would otherwise go unnoticed.
  static std::vector<int> lineTypes(const RouteSearchDemoViewController& page) {
    std::vector<int> types;
    EXPECT_EQ(page.mapView()->overlays().size(), page.routeLines().size());
    for (const auto& line : page.routeLines()) types.push_back(line->type());
    return types;
  }

  std::shared_ptr<ui::NavigationController> navigation;
};

// One walk, one bus and one subway ride, so each kind of step appears once and a mix-up of two
// kinds shows in the expected types 4, 2 and 3.
mapkit::TransitPlan threeSteps() {
  return plan({walk(120, "步行120米"), ride("1路", 5, TransitStep::Kind::Bus, "鼓楼", "新街口"),
               ride("地铁2号线", 3, TransitStep::Kind::Subway, "新街口", "夫子庙")});
}

TEST_F(RouteSearchDemoViewControllerPageTest, DrawsEveryStepWithTheTwoEndsAndFitsTheWholePlan) {
  const auto shown = threeSteps();
  auto page = open(shown, 2);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "鼓楼 -> 夫子庙");
  EXPECT_EQ(page->index(), 2);
  // The steps' marks come first in travel order and the two ends last, so three steps give five
  // marks.
  EXPECT_EQ(marks(*page), (std::vector<std::pair<int, std::string>>{{4, "步行120米"},
                                                                    {2, "乘坐1路，在新街口下车"},
                                                                    {3, "乘坐地铁2号线，在夫子庙下车"},
                                                                    {0, "起点"},
                                                                    {1, "终点"}}));
  // The lines carry the same types as the steps' marks; the two ends add no line of their own.
  EXPECT_EQ(lineTypes(*page), (std::vector<int>{4, 2, 3}));

  // Every point of every step lies in the area shown.
  const mapkit::MapRect shownArea = page->mapView()->visibleMapRect();
  for (const auto& step : shown.steps) {
    for (const auto& point : step.points) {
      EXPECT_GE(point.x, shownArea.origin.x);
      EXPECT_LE(point.x, shownArea.maxX());
      EXPECT_GE(point.y, shownArea.origin.y);
      EXPECT_LE(point.y, shownArea.maxY());
    }
  }
  // Mended: the two ends lie off the steps' courses, and every mark's whole
  // picture is in view all the same.
  const ui::Rect mapBounds = page->mapView()->bounds();
  // A point inside the visible area is not enough, because a picture spreads around its point. The
  // whole frame is therefore held against all four sides of the map.
  for (const auto& annotation : page->mapView()->annotations()) {
    const auto view = page->mapView()->viewForAnnotation(*annotation);
    ASSERT_TRUE(view) << annotation->title() << " is on screen";
    const ui::Rect frame = view->frame();
    EXPECT_TRUE(frame.minX() >= 0 && frame.minY() >= 0 && frame.maxX() <= mapBounds.maxX() &&
                frame.maxY() <= mapBounds.maxY())
        << annotation->title() << " at " << frame.x() << "," << frame.y();
  }
  const double fitted = page->mapView()->zoomLevel();
  page->mapViewFitMapPoint({});
  EXPECT_EQ(page->mapView()->zoomLevel(), fitted) << "no points change nothing";
  page->mapViewFitPolyLine(mapkit::Polyline(shown.steps[1].points));
  const double stepOnly = page->mapView()->zoomLevel();
  // Showing the step's bounding area directly gives the zoom to compare with, so the fitted zoom
  // has to be read before this call overwrites it. If the direct zoom were 15, the fitted one
  // could be 14.7 at most.
  page->mapView()->setVisibleMapRect(mapkit::Polyline(shown.steps[1].points).boundingMapRect());
  EXPECT_LE(stepOnly, page->mapView()->zoomLevel() - 0.3) << "fitting leaves room and zooms out by 0.3 more";
}

// Mended: a plan of one step, a walk alone among them, is marked at both ends.
TEST_F(RouteSearchDemoViewControllerPageTest, OneStepIsMarkedAtBothEndsAndNoPlanDrawsNothing) {
  auto oneStep = open(plan({ride("1路", 5)}));
  EXPECT_EQ(marks(*oneStep),
            (std::vector<std::pair<int, std::string>>{{2, "乘坐1路，在新街口下车"}, {0, "起点"}, {1, "终点"}}));
  EXPECT_EQ(lineTypes(*oneStep), (std::vector<int>{2}));

  auto nothing = open(std::nullopt);
  EXPECT_TRUE(nothing->mapView()->annotations().empty());
  EXPECT_TRUE(nothing->mapView()->overlays().empty());
  // Drawing no plan on a page that already shows one must clear its three marks and its line; the
  // freshly opened page above only proves that nothing appears to begin with.
  oneStep->drawTransitRouteLine(std::nullopt);
  EXPECT_TRUE(oneStep->mapView()->annotations().empty());
  EXPECT_TRUE(oneStep->mapView()->overlays().empty());
}

// Mended: a walk begins where the plan starts, and its broad mark hid half
// of the start flag; the ends' flags stand above the steps' marks.
TEST_F(RouteSearchDemoViewControllerPageTest, TheEndFlagsStandWholeAboveTheStepMarksAtTheirPoints) {
  // The closing walk's entrance is moved to the terminal of the three-step plan, so a step mark
  // crowds the end flag just as the first walk crowds the start flag.
  mapkit::TransitStep lastWalk = walk(60, "步行60米");
  lastWalk.entrance.location = threeSteps().terminal;
  auto page = open(plan({walk(120, "步行120米"), ride("1路", 5), lastWalk}));
  for (const auto& annotation : page->mapView()->annotations()) {
    auto mark = std::dynamic_pointer_cast<RouteAnnotation>(annotation);
    // Only the two flags must be seen whole; a step's mark may be partly covered by them.
    if (mark->type() != RouteAnnotation::kStart && mark->type() != RouteAnnotation::kEnd) continue;
    const auto flag = page->mapView()->viewForAnnotation(*annotation);
    ASSERT_TRUE(flag) << annotation->title();
    const ui::SightResult seen = ui::Sight::seen(*window, *flag);
    EXPECT_TRUE(seen) << annotation->title() << " " << seen.problem;
  }
}

TEST_F(RouteSearchDemoViewControllerPageTest, WalksAreDashedGreenAndRidesSolidBlue) {
  auto page = open(threeSteps());
  auto& map = *page->mapView();
  std::vector<std::shared_ptr<mapkit::PolylineView>> views;
  // The views are asked for in overlay order, which is step order: index 0 is the walk, 1 and 2
  // are the rides. The size check that follows guards those indexes.
  for (const auto& overlay : map.overlays()) views.push_back(page->viewForOverlay(map, overlay));
  ASSERT_EQ(views.size(), 3u);
  EXPECT_TRUE(views[0]->isDashed());
  EXPECT_EQ(views[0]->strokeColor(), (ui::Color{0, 1, 0, 0.7}));
  for (const auto& ride : {views[1], views[2]}) {
    EXPECT_FALSE(ride->isDashed());
    EXPECT_EQ(ride->strokeColor(), (ui::Color{0, 0, 1, 0.7}));
  }
  for (const auto& view : views) {
    EXPECT_EQ(view->fillColor(), (ui::Color{0, 1, 1, 1}));
    EXPECT_EQ(view->lineWidth(), 3);
  }
  // A plain polyline that is not one of the page's route lines gets no view, even though the map
  // passes it to the same method.
  EXPECT_FALSE(page->viewForOverlay(map, std::make_shared<mapkit::Polyline>(std::vector<mapkit::MapPoint>{})));
}

TEST_F(RouteSearchDemoViewControllerPageTest, MarksWearTheirBundlePicturesAndWalksTheirTurn) {
  auto page = open(threeSteps());
  auto& map = *page->mapView();
  for (const auto& annotation : map.annotations()) {
    auto mark = std::dynamic_pointer_cast<RouteAnnotation>(annotation);
    auto view = page->viewForAnnotation(map, annotation);
    ASSERT_TRUE(view);
    SCOPED_TRACE(view->reuseIdentifier());
    EXPECT_FALSE(view->image().isEmpty());
    EXPECT_TRUE(view->canShowCallout());
    const bool flag = mark->type() == RouteAnnotation::kStart || mark->type() == RouteAnnotation::kEnd;
    // A flag is lifted by half its height so that its foot, not its middle, stands on the point: a
    // picture 40 high is moved by -20. Step marks stay centred.
    EXPECT_EQ(view->centerOffset().y, flag ? -view->image().size().height / 2 : 0);
  }
  // The indexes follow the order in which marks are added: 0 walk, 1 bus, 2 subway, 3 start, 4
  // end.
  EXPECT_EQ(page->viewForAnnotation(map, map.annotations()[3])->reuseIdentifier(), "start_node");
  EXPECT_EQ(page->viewForAnnotation(map, map.annotations()[2])->reuseIdentifier(), "rail_node");
  EXPECT_EQ(page->viewForAnnotation(map, map.annotations()[4])->reuseIdentifier(), "end_node");
  auto walkView = page->viewForAnnotation(map, map.annotations()[0]);
  EXPECT_EQ(walkView->reuseIdentifier(), "walk_node");
  // Mended: the turned picture came back at scale 1, twice its size on a 2x screen.
  const ui::Image upright = ui::Image::named("icon_nav_walk");
  // The size check below only means something with a 2x picture. One 40 pixels wide measures 20
  // points at scale 2, but 40 once the scale is lost; at scale 1 both would agree.
  ASSERT_EQ(upright.scale(), 2);
  EXPECT_EQ(walkView->image().size(), upright.size()) << "the turned walking picture keeps its size";
  EXPECT_EQ(walkView->frame().size, upright.size());

  // Neither a plain annotation nor a route annotation of an unknown type gets a view.
  EXPECT_FALSE(page->viewForAnnotation(map, std::make_shared<mapkit::Annotation>()));
  auto unknown = std::make_shared<RouteAnnotation>();
  unknown->setType(9);
  EXPECT_FALSE(page->viewForAnnotation(map, unknown));

  EXPECT_TRUE(RouteSearchDemoViewController::getMyBundlePath1("images/icon_nav_bus.png"));
  EXPECT_FALSE(RouteSearchDemoViewController::getMyBundlePath1(""));
}

TEST_F(RouteSearchDemoViewControllerPageTest, AFilledSummaryOpensThePlansDetailPager) {
  const auto shown = threeSteps();
  auto page = open(shown);
  EXPECT_TRUE(page->planView()->isHidden()) << "nothing fills the panel when the page opens";

  // The plan's index counts from zero while the panel counts from one, so 1 reads 方案2. The chain
  // names the rides only and leaves the walk out.
  page->setTitle(1, shown);
  EXPECT_FALSE(page->planView()->isHidden());
  EXPECT_EQ(page->planView()->label(PlanSummaryView::kNumberTag)->text(), "方案2");
  EXPECT_EQ(page->planView()->label(PlanSummaryView::kChainTag)->text(), "1路→地铁2号线");
  // The panel lies along the page's bottom edge, under the 64-point bars.
  ASSERT_TRUE(driver.tapAt({160, 568 - 25}));
  // The tap pushes the pager onto the same stack. It receives just the plan in the panel, hence a
  // count of one, and its title is built from the same two end names.
  auto detail = std::dynamic_pointer_cast<BusroutesPageDetail>(navigation->topViewController());
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->planCount(), 1);
  EXPECT_EQ(detail->title(), "鼓楼 -> 夫子庙");
}

}  // namespace
