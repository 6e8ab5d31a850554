/*
 * Checks the pull-down refresh and the load-more footer that PullToRefreshTableController attaches
 * to a table. ScrollDrag plays a finger, whose release past the header starts a refresh;
 * setContentOffset moves the table without one and starts a load when the end comes near. Both
 * hooks wait for the loop instead of running inside the scroll, so the counters move only once the
 * loop has run. The hooks here merely count, so a refresh or load stays under way until the test
 * calls refreshCompleted or loadMoreCompleted in the page's place.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "DemoTableFooterView.h"
#include "DemoTableHeaderView.h"
#include "PullToRefreshTableController.h"
#include "ServiceClock.h"
#include "TestEnvironment.h"
#include "ui/ActivityIndicator.h"
#include "ui/Application.h"
#include "ui/Driver.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ScrollDrag.h"
#include "ui/TableView.h"
#include "ui/TurnableImageView.h"
#include "ui/Window.h"

namespace {

class Rows : public ui::TableViewDataSource {
 public:
  // A change takes effect only after the table's reloadData, as in the short-list test.
  int count = 20;
  int numberOfRows(ui::TableView&, int) override { return count; }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, ui::IndexPath) override {
    return std::make_shared<ui::TableViewCell>();
  }
};

// A list page's table, 400 points high, with 20 rows of 44 points (880)
// and the 50-point footer under them: the content is 930 points high.
class PullToRefreshPageTest : public HeadlessTest {
 protected:
  PullToRefreshPageTest() {
    rows = std::make_shared<Rows>();
    table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 400});
    table->setDataSource(rows);
    list = PullToRefreshTableController::attach(table, DemoTableHeaderView::load(), DemoTableFooterView::load());
    table->reloadData();
    list->setAddItemsOnTop([this] { ++refreshes; });
    list->setAddItemsOnBottom([this] { ++loads; });
    // The service's replies keep another day than the device's clock.
    net::ServiceClock::shared().setDeviceClock([] { return std::chrono::system_clock::from_time_t(1700000000); });
    net::ServiceClock::shared().noteReplyDate("Mon, 07 Dec 2026 02:00:05 GMT");
  }

  double endDistance() const {
    return table->contentSize().height - table->frame().height() - table->contentOffset().y;
  }
  // Scrolls (not dragging) so that the end lies this far below the bottom edge.
  void scrollToEndDistance(double distance) {
    // With the usual 930 points of content this is 530 - distance: a distance of 60 scrolls to
    // 470, and 0 to 530, where the end meets the table's bottom edge.
    table->setContentOffset({0, table->contentSize().height - table->frame().height() - distance});
  }
  std::string headerTitle() const { return list->header()->title()->text(); }
  std::string footerText() const { return list->footer()->infoLabel()->text(); }
  double arrowTurn() const { return list->header()->arrowImage()->rotation(); }

  std::shared_ptr<Rows> rows;
  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<PullToRefreshTableController> list;
  int refreshes = 0;
  int loads = 0;
};

TEST_F(PullToRefreshPageTest, TheHeaderWaitsAboveTheContentAndTheFooterUnderIt) {
  // The negative y puts the header outside the content, so it adds nothing to the content height;
  // the footer does, 880 + 50 = 930.
  EXPECT_EQ(list->header()->frame(), (ui::Rect{0, -DemoTableHeaderView::kHeight, 320, DemoTableHeaderView::kHeight}));
  EXPECT_EQ(table->tableFooterView(), list->footer());
  EXPECT_EQ(table->contentSize().height, 20 * 44 + DemoTableFooterView::kHeight);
  EXPECT_EQ(headerTitle(), "下拉即可刷新...");
}

TEST_F(PullToRefreshPageTest, PullingPastTheHeaderTurnsTheArrowAndBackUpTurnsItBack) {
  ui::ScrollDrag drag;
  ASSERT_TRUE(drag.begin(table));
  // The moves add up to 30, 60 and 40 points. Only the 60 is past the header, so the text and the
  // arrow change there and change back at 40, with the finger still down.
  drag.moveBy({0, 30});
  EXPECT_EQ(headerTitle(), "下拉即可刷新...");
  EXPECT_EQ(arrowTurn(), 0);
  drag.moveBy({0, 30});
  EXPECT_EQ(headerTitle(), "松开即可更新...");
  EXPECT_EQ(arrowTurn(), std::numbers::pi);
  drag.moveBy({0, -20});
  EXPECT_EQ(headerTitle(), "下拉即可刷新...");
  EXPECT_EQ(arrowTurn(), 0);
  drag.end();
  // Without this turn of the loop the zero below would prove nothing, since a refresh would not
  // have reached its hook yet.
  loop().runDue();
  EXPECT_EQ(refreshes, 0) << "let go short of the header's height";
  EXPECT_EQ(table->contentOffset().y, 0);
}

TEST_F(PullToRefreshPageTest, ReleasingPastTheHeaderRefreshesOnTheNextTurnAndClosesWithTheTime) {
  list->setWaitingText("请稍后...");
  ASSERT_TRUE(ui::ScrollDrag::simulate(table, {0, 70}));
  EXPECT_TRUE(list->isRefreshing());
  EXPECT_EQ(headerTitle(), "请稍后...");
  EXPECT_TRUE(list->header()->arrowImage()->isHidden());
  EXPECT_TRUE(list->header()->activityIndicator()->isAnimating());
  EXPECT_EQ(table->contentOffset().y, -DemoTableHeaderView::kHeight) << "the header stays open";
  EXPECT_EQ(refreshes, 0) << "the hook waits for the next turn of the loop";
  loop().runDue();
  EXPECT_EQ(refreshes, 1);

  // Completion takes back the top inset that held the header open, and the table returns to rest
  // at 0.
  list->refreshCompleted();
  EXPECT_FALSE(list->isRefreshing());
  EXPECT_FALSE(list->header()->activityIndicator()->isAnimating());
  EXPECT_EQ(table->contentInset().top, 0);
  EXPECT_EQ(table->contentOffset().y, 0);
  // The header must show the device's time, not the service's day noted in the fixture. Both sides
  // use the same formatter, which would give both the same wrong ending, so AM or PM is checked
  // separately.
  const std::string expected =
      "最后更新: " + DateFormat::format(std::chrono::system_clock::from_time_t(1700000000), "yyyy/MM/dd hh:mm:ss a");
  EXPECT_EQ(list->header()->time()->text(), expected);
  EXPECT_TRUE(expected.ends_with("AM") || expected.ends_with("PM"));
}

TEST_F(PullToRefreshPageTest, TheFooterInvitesBetweenTwentyPointsAndItsHeightAndLoadsCloser) {
  list->setCanLoadMore(true);
  struct Case {
    double distance;
    std::string text;
    int loads;
  };
  // The cases share one table and run in this order, so each starts from the state the last one
  // left. At 20 neither rule applies and the text set at 21 is still there; at 19 the load starts
  // and replaces it.
  const Case cases[] = {
      {60, "", 0},  // the footer is not in sight yet
      {49, "上拉加载更多...", 0},
      {21, "上拉加载更多...", 0},
      {20, "上拉加载更多...", 0},  // exactly 20 does neither
      {19, "正在加载...", 1},
  };
  for (const Case& c : cases) {
    scrollToEndDistance(c.distance);
    loop().runDue();
    EXPECT_EQ(footerText(), c.text) << "at " << c.distance;
    EXPECT_EQ(loads, c.loads) << "at " << c.distance;
  }
  EXPECT_TRUE(list->footer()->activityIndicator()->isAnimating());
}

TEST_F(PullToRefreshPageTest, OneLoadAtATimeAndTheFooterTextStaysOnlyWhileMoreMayCome) {
  list->setCanLoadMore(true);
  table->setContentOffset({0, 0});
  scrollToEndDistance(10);
  // Comes before the loop has run the first hook, so the load must count as under way from the
  // scroll that set it off, not from the hook.
  scrollToEndDistance(5);
  loop().runDue();
  EXPECT_EQ(loads, 1) << "a load under way ignores further scrolling";
  EXPECT_TRUE(list->isLoadingMore());

  list->loadMoreCompleted();
  EXPECT_FALSE(list->isLoadingMore());
  EXPECT_FALSE(list->footer()->activityIndicator()->isAnimating());
  // Load-more is still on here, so completion leaves the text in place for the next load.
  EXPECT_FALSE(list->footer()->infoLabel()->isHidden());

  scrollToEndDistance(8);
  loop().runDue();
  EXPECT_EQ(loads, 2);
  // Has to come before loadMoreCompleted, which decides by this setting whether the footer text
  // stays.
  list->setCanLoadMore(false);  // the page's request tells there is no more
  list->loadMoreCompleted();
  EXPECT_TRUE(list->footer()->infoLabel()->isHidden()) << "no more to load";
  scrollToEndDistance(2);
  loop().runDue();
  EXPECT_EQ(loads, 2) << "load-more is off";
}

TEST_F(PullToRefreshPageTest, AShortListLoadsOnAnyScrollButNotWhilePulledDown) {
  // Two rows and the footer make 2 * 44 + 50 = 138 points in a table 400 high. The end is then
  // above the bottom edge from the start, a distance of -262, so the under-20 rule holds at every
  // offset from 0 on.
  rows->count = 2;
  table->reloadData();
  list->setCanLoadMore(true);
  ui::ScrollDrag drag;
  ASSERT_TRUE(drag.begin(table));
  drag.moveBy({0, 10});
  loop().runDue();
  EXPECT_EQ(loads, 0) << "pulled below the top, only the pull feedback runs";
  drag.end();
  table->setContentOffset({0, 3});
  loop().runDue();
  EXPECT_EQ(loads, 1);
}

// A page whose next page failed waits for the rider's next drag; a page
// that sets load-more again (a new request) drops the wait.
TEST_F(PullToRefreshPageTest, AFailedNextPageIsAskedAgainOnlyFromTheNextDrag) {
  list->setCanLoadMore(true);
  // Both scrolls below come closer than 20 points and would load by themselves; the wait holds
  // them back until a drag begins.
  list->retryLoadMoreOnNextDrag();
  scrollToEndDistance(5);
  scrollToEndDistance(3);
  loop().runDue();
  EXPECT_EQ(loads, 0) << "the finger still at the end asks nothing";

  // Hidden by hand, so that the check below shows the start of the drag bringing it back.
  list->footer()->infoLabel()->setHidden(true);
  ui::ScrollDrag drag;
  ASSERT_TRUE(drag.begin(table));
  EXPECT_TRUE(list->canLoadMore());
  EXPECT_FALSE(list->footer()->infoLabel()->isHidden());
  drag.end();
  scrollToEndDistance(4);
  loop().runDue();
  EXPECT_EQ(loads, 1);

  list->loadMoreCompleted();
  list->retryLoadMoreOnNextDrag();
  // The later call wins: the next drag must not switch load-more on again after the page has said
  // there is no more.
  list->setCanLoadMore(false);
  ASSERT_TRUE(drag.begin(table));
  EXPECT_FALSE(list->canLoadMore()) << "the page's own word replaced the wait";
  drag.end();
}

// A list that loads when pulled past its end loads once per pull: the
// finger held there after the page came asks nothing more, the next pull
// asks again.
TEST_F(PullToRefreshPageTest, APullPastTheEndLoadsOncePerPull) {
  list->setLoadMoreTrigger(PullToRefreshTableController::kPulledPastTheEnd);
  list->setCanLoadMore(true);
  scrollToEndDistance(0);
  ui::ScrollDrag drag;
  ASSERT_TRUE(drag.begin(table));
  drag.moveBy({0, -40});
  loop().runDue();
  EXPECT_EQ(loads, 1);
  list->loadMoreCompleted();  // the page is on its way; more may follow it
  // Still past the end with no load under way, so only the once-per-pull rule holds a second load
  // back here.
  drag.moveBy({0, -5});
  drag.moveBy({0, 2});
  loop().runDue();
  EXPECT_EQ(loads, 1) << "the same pull";
  drag.end();

  // Back to the resting place at the end, so that the second pull covers the same ground as the
  // first.
  scrollToEndDistance(0);
  ASSERT_TRUE(drag.begin(table));
  drag.moveBy({0, -40});
  loop().runDue();
  EXPECT_EQ(loads, 2);
  drag.end();
}

// The runner's pull-down and pull-up commands reach the same hooks.
TEST_F(PullToRefreshPageTest, TheDriverPullsDownToRefreshAndUpToLoadMore) {
  // The driver is given no window and works on the shared application, so what earlier tests left
  // there is cleared first, and this test's window is cleared at the end.
  ui::Application::resetShared();
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto page = std::make_shared<ui::ViewController>();
  window->setRootViewController(std::make_shared<ui::NavigationController>(page));
  page->view()->addSubview(table);
  list->setCanLoadMore(true);

  ui::Driver drags;
  // No runDue() is needed here: the hook has already run when the driver's command returns.
  ASSERT_TRUE(drags.pullDown()) << drags.lastError();
  EXPECT_EQ(refreshes, 1);
  list->refreshCompleted();
  ASSERT_TRUE(drags.pullUp()) << drags.lastError();
  EXPECT_EQ(loads, 1);
  window.reset();
  ui::Application::resetShared();
}

}  // namespace
