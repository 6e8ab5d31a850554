#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BusroutesPageDetail.h"
#include "FavouriteList.h"
#include "FavouritesAndHistories.h"
#include "ListClearance.h"
#include "PageLinkPrinter.h"
#include "PageRegistry.h"
#include "PlanPagesFixture.h"
#include "TripPlans.h"
#include "subView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/PagingView.h"
#include "ui/ScrollView.h"

namespace {

using mapkit::TransitStep;
using TripPlans::plan;
using TripPlans::ride;
using TripPlans::walk;

constexpr const char* kLiveBuses = "http://bus.test/BusService/Query_ByStationIDEx/*";
// currentTabs() compares title colours with this one for equality, so it has to match the page's
// own colour exactly.
const ui::Color kCurrentTab = ui::Color::rgb(111, 168, 115);
// A walk whose instruction takes several lines, to bring a plan's end low.
const std::string kTallWalk = "步行到车站，沿中山路向北经过两个路口，穿过人行天桥后右转，再向东走一百米到达车站";

// A page opened by link from the pager: it remembers the link.
class OpenedFromPlanPage : public ui::ViewController {
 public:
  explicit OpenedFromPlanPage(PageLink link) : link(std::move(link)) {}
  PageLink link;
};

// Plan i rides line "<i+1>路".
std::vector<std::optional<mapkit::TransitPlan>> plans(int count) {
  std::vector<std::optional<mapkit::TransitPlan>> list;
  for (int index = 0; index < count; ++index) {
    const std::string line = std::to_string(index + 1) + "路";
    list.push_back(plan({walk(100), ride(line, 3 + index)}));
  }
  return list;
}

class BusroutesPageDetailPageTest : public PlanPagesFixture {
 protected:
  BusroutesPageDetailPageTest() {
    PageRegistry::resetShared();
    for (const char* name : {"RouteSearchDemoViewController", "TravellingRouteTableView"}) {
      PageRegistry::shared().add(name, [](const PageLink& link) { return std::make_shared<OpenedFromPlanPage>(link); });
    }
    // Scripted before a page opens, because a step view asks for its buses at once.
    transport().reply(kLiveBuses, Json::array().dump());
    // The blank root stays below the detail page and gives the pops in the tests somewhere to
    // land.
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    show(navigation);
  }
  ~BusroutesPageDetailPageTest() override { PageRegistry::resetShared(); }

  std::shared_ptr<BusroutesPageDetail> open(BusroutesPageDetailLink link) {
    // Only empty names are filled in, so names that a link brings along are kept.
    link.beginPointName = link.beginPointName.empty() ? "鼓楼" : link.beginPointName;
    link.overPointName = link.overPointName.empty() ? "夫子庙" : link.overPointName;
    auto page = std::dynamic_pointer_cast<BusroutesPageDetail>(BusroutesPageDetail::make(link));
    navigation->pushViewController(page, false);
    loop().runDue();
    return page;
  }
  static std::shared_ptr<subView> stepView(const BusroutesPageDetail& page, int index) {
    // The cast gives null when there is no step view at the index.
    return std::dynamic_pointer_cast<subView>(page.pager()->pageAt(index));
  }
  static std::string topLine(const subView& step) {
    for (const auto& view : step.scrollView()->subviews()) {
      if (auto label = std::dynamic_pointer_cast<ui::Label>(view)) return label->text();
    }
    return "<none>";
  }
  static std::vector<bool> currentTabs(const BusroutesPageDetail& page) {
    std::vector<bool> current;
    // Needs a page with several plans: with one plan tab(0) is null.
    for (int index = 0; index < page.planCount(); ++index) current.push_back(page.tab(index)->titleColor() == kCurrentTab);
    return current;
  }
  void swipeLeft() {
    // A failed assertion here leaves only this helper, and the test runs on. The finger goes from
    // x 300 to x 20, nearly the whole page width of 320.
    ASSERT_TRUE(driver.drag({300, 300}, {-280, 0}));
    advance(1);
  }
  std::shared_ptr<OpenedFromPlanPage> topOpened() const {
    return std::dynamic_pointer_cast<OpenedFromPlanPage>(navigation->topViewController());
  }
  std::size_t liveRequests() { return transport().requestedUrlsContaining("Query_ByStationIDEx").size(); }

  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(BusroutesPageDetailPageTest, OnePlanFillsThePageWithoutATabStrip) {
  auto page = open({.itemDict = plans(1)});
  EXPECT_EQ(page->title(), "鼓楼 -> 夫子庙");
  EXPECT_FALSE(page->tab(0));
  EXPECT_FALSE(page->view()->viewWithTag(BusroutesPageDetail::kTabTagBase));
  // With no strip the pager takes the full 504 points of height; with tabs it starts at 40 and
  // keeps 464.
  EXPECT_EQ(page->pager()->frame(), (ui::Rect{0, 0, 320, 504}));
  auto step = stepView(*page, 0);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->scrollView()->frame().height(), 504);
  EXPECT_EQ(topLine(*step), "1路");
  EXPECT_EQ(liveRequests(), 1u) << "the step view asks for its bus ride at once";
}

TEST_F(BusroutesPageDetailPageTest, ThreePlansGetThreeTabsAndTheOpeningPlanIsColouredUnlessItIsTheFirst) {
  auto first = open({.itemDict = plans(3)});
  ASSERT_TRUE(first->tab(2));
  for (int index = 0; index < 3; ++index) {
    // Three tabs of 106 points begin at 0, 106 and 212 and end at 318, within the width of 320.
    EXPECT_EQ(first->tab(index)->frame(), (ui::Rect{106.0 * index, 10, 106, 25}));
    EXPECT_EQ(first->tab(index)->title(), "方案" + std::to_string(index + 1));
  }
  EXPECT_EQ(first->pager()->frame(), (ui::Rect{0, 40, 320, 464}));
  // Opening at plan 0 colours no tab, although its page is the one shown.
  EXPECT_EQ(currentTabs(*first), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(stepView(*first, 0)->scrollView()->frame().height(), 464);

  auto second = open({.itemDict = plans(3), .currentIndex = 1});
  EXPECT_EQ(currentTabs(*second), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(second->pager()->currentPage(), 1);
  EXPECT_EQ(topLine(*stepView(*second, 1)), "2路");
  EXPECT_EQ(second->pager()->shownPages(), (std::vector<int>{1}));
}

TEST_F(BusroutesPageDetailPageTest, ASwipeShowsTheNextPlanAndLetsTheLeftStepViewGo) {
  auto page = open({.itemDict = plans(3)});
  // Held weakly, or the test itself would keep the step view alive and expired() could not turn
  // true.
  std::weak_ptr<subView> left = stepView(*page, 0);
  swipeLeft();
  EXPECT_EQ(page->pager()->currentPage(), 1);
  EXPECT_EQ(currentTabs(*page), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(left.expired()) << "the step view of a page no longer shown is let go";
  EXPECT_EQ(topLine(*stepView(*page, 1)), "2路");

  transport().clearRecord();
  // Long enough for one refresh of a step view and too short for two, so a left-over step view
  // would raise the count.
  advance(10.05);
  EXPECT_EQ(liveRequests(), 1u) << "only the step view shown refreshes";
}

TEST_F(BusroutesPageDetailPageTest, ATabTapShowsItsPlanOnANewStepView) {
  auto page = open({.itemDict = plans(3)});
  std::weak_ptr<subView> before = stepView(*page, 0);
  ASSERT_TRUE(driver.tapText("方案3"));
  EXPECT_EQ(currentTabs(*page), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(page->pager()->currentPage(), 2);
  EXPECT_TRUE(before.expired());
  ASSERT_TRUE(stepView(*page, 2));
  EXPECT_EQ(topLine(*stepView(*page, 2)), "3路");
}

// Mended: the round menu button covered the destination row at a plan's
// end, for good when the plan fitted the screen and could not scroll.
TEST_F(BusroutesPageDetailPageTest, TheDestinationRowScrollsClearOfTheMenuButtonOnEveryPlan) {
  // The tall walk text pushes the destination down to the menu button while the plan still fits
  // the screen.
  const auto fitting = plan({walk(100), ride("1路", 3), walk(60, kTallWalk), walk(70)});
  const auto longer = plan({walk(100), ride("1路", 3), ride("2路", 4), walk(80)});
  struct Case {
    const char* what;
    std::vector<std::optional<mapkit::TransitPlan>> plans;
    bool swipe;  // to the second plan, whose page is made after the menu
  };
  const Case cases[] = {{"fits the screen", {fitting}, false},
                        {"longer than the screen", {longer}, false},
                        {"shown after a swipe", {longer, longer}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto page = open({.itemDict = c.plans});
    if (c.swipe) swipeLeft();
    auto step = stepView(*page, c.swipe ? 1 : 0);
    ASSERT_TRUE(step);
    std::shared_ptr<ui::View> destination;
    // There is no break, so the last label with the destination's name wins.
    for (const auto& view : step->scrollView()->subviews()) {
      if (auto label = std::dynamic_pointer_cast<ui::Label>(view); label && label->text() == "夫子庙")
        destination = label;
    }
    ASSERT_TRUE(destination);
    // Checks the premise of the first case: nothing overflows and the row starts out covered.
    // Without this the case could pass with no button in the way.
    if (c.plans[0] == fitting) {
      ASSERT_LE(step->scrollView()->contentSize().height, step->scrollView()->frame().height());
      ASSERT_FALSE(clearOfMenuAndTicker(destination->frameInWindow(), *page->view())) << "under the button";
    }
    ASSERT_TRUE(fingerScrollsToTheEnd(driver, *step->scrollView())) << driver.lastError();
    EXPECT_TRUE(driver.isTextShown("夫子庙"));
    // The frame in the window is asked for again because scrolling has moved the row since it was
    // found.
    EXPECT_TRUE(clearOfMenuAndTicker(destination->frameInWindow(), *page->view()));
    // Takes the page off so that the next case opens on the bare root.
    navigation->popViewController(false);
  }
}

TEST_F(BusroutesPageDetailPageTest, TheMapEntryDrawsThePlanOnScreenAndFeedbackNamesTheTrip) {
  const auto list = plans(3);
  auto page = open({.itemDict = list});
  swipeLeft();
  // Calls the menu's delegate method directly, so no menu animation has to run. After the swipe
  // the link must carry the second plan, list[1], with index 1.
  page->radialMenuDidSelectIndex(*page->menu(), BusroutesPageDetail::kMap);
  auto map = topOpened();
  ASSERT_TRUE(map);
  EXPECT_EQ(map->link, PageLink(RouteSearchDemoViewControllerLink{
                           .plan = list[1], .beginPointName = "鼓楼", .overPointName = "夫子庙", .index = 1}));

  navigation->popViewController(false);
  page->radialMenuDidSelectIndex(*page->menu(), BusroutesPageDetail::kAdvice);
  ASSERT_TRUE(topOpened());
  EXPECT_EQ(topOpened()->link, PageLink(TravellingRouteTableViewLink{.Text = "#对鼓楼到夫子庙的意见#:"}));
}

TEST_F(BusroutesPageDetailPageTest, WhileCoveredTheShownStepViewKeepsRefreshingAndPoppedItStops) {
  auto page = open({.itemDict = plans(2)});
  page->radialMenuDidSelectIndex(*page->menu(), BusroutesPageDetail::kMap);
  transport().clearRecord();
  advance(10.05);
  EXPECT_EQ(liveRequests(), 1u);

  navigation->popToRootViewController(false);
  // The test's own pointer has to go too before the weak one can show that nothing else holds the
  // page.
  std::weak_ptr<BusroutesPageDetail> gone = page;
  page.reset();
  loop().runDue();
  EXPECT_TRUE(gone.expired());
  transport().clearRecord();
  // Covers more than one refresh period, so a timer that outlived the page would show up as a
  // request.
  advance(30);
  EXPECT_EQ(liveRequests(), 0u);
}

TEST_F(BusroutesPageDetailPageTest, ASavedPlanOpensFromTheFavouritesLikeAnyPlan) {
  const Json saved = plan({walk(100), ride("7路", 4)}).toJson();
  FavouritesAndHistories::saveFavouriteRoadWayPlan("上班", saved);
  // This record has a detail text but no steps, unlike the first one, which is a whole plan.
  FavouritesAndHistories::saveFavouriteRoadWayPlan("旧的", Json{{"detail", "1路"}});
  const auto rows = FavouriteList::read(FavouriteList::kPlans);
  ASSERT_EQ(rows.size(), 2u);
  // The expected line is chosen by the row's text, so the loop does not depend on the order in
  // which favourites are read back.
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const auto link = FavouriteList::linkFor(rows, index);
    ASSERT_TRUE(link && std::holds_alternative<BusroutesPageDetailLink>(*link));
    auto page = open(std::get<BusroutesPageDetailLink>(*link));
    auto step = stepView(*page, 0);
    ASSERT_TRUE(step);
    // A record that is not a plan shows the two ends only.
    EXPECT_EQ(topLine(*step), rows[index].text == "上班" ? "7路" : "") << rows[index].text;
  }
}

}  // namespace
