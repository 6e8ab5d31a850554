/*
 * Checks the traffic page's figure against scripted interface counters and two stored values. The
 * figure is the counters' total, less "liuLiang_linshi", plus "liuLiang_yongJiu"; a reset makes it
 * start from zero. Counters and stored values have to be set before the page is opened, so a test
 * that changes them in between pops the page and opens a new one.
 */
#include <gtest/gtest.h>

#include "AboutPagesFixture.h"
#include "LiuLiangTongJiPage.h"
#include "PublicMethod.h"
#include "ui/Label.h"
#include "ui/NavigationItem.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace {

constexpr long long kMiB = 1024 * 1024;

class LiuLiangTongJiPagePageTest : public AboutPagesFixture {
 protected:
  // The total is 10 MiB: 1 + 1 for pdp_ip0 and 3 + 5 for en0. The 1000 MiB of loopback would be
  // unmistakable if they were counted.
  LiuLiangTongJiPagePageTest() {
    // The cellular interface counts once, loopback not at all.
    setInterfaces({{{"lo", 500 * kMiB, 500 * kMiB}, {"pdp_ip0", 1 * kMiB, 1 * kMiB}, {"en0", 3 * kMiB, 5 * kMiB}}});
  }
  std::shared_ptr<LiuLiangTongJiPage> openTraffic() { return open<LiuLiangTongJiPage>(LiuLiangTongJiPageLink{}); }
  static std::string figure(const LiuLiangTongJiPage& page) {
    auto cell = page.tableview()->cellForRow({0, 0});
    return cell ? cell->detailTextLabel()->text() : "<none>";
  }
  // A failing ASSERT leaves only this helper, not the calling test, and needs the function to
  // return void.
  void askReset() {
    ASSERT_TRUE(driver.selectRow(1, 0)) << driver.lastError();
    ASSERT_TRUE(driver.pressAlertButton("还原统计数据")) << driver.lastError();
  }
};

TEST_F(LiuLiangTongJiPagePageTest, ShowsTheInterfacesTrafficOnceEachWithTheResetRow) {
  auto page = openTraffic();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "流量统计");
  EXPECT_EQ(barImage(page->navigationItem().leftBarButtonItem()), "back.png");
  EXPECT_EQ(page->tableview()->style(), ui::TableView::Style::Grouped);
  EXPECT_EQ(page->tableview()->numberOfSections(), 2);
  auto figureCell = page->tableview()->cellForRow({0, 0});
  ASSERT_TRUE(figureCell);
  EXPECT_EQ(figureCell->textLabel()->text(), "当前使用流量");
  EXPECT_EQ(figure(*page), "10.00MB");
  auto resetCell = page->tableview()->cellForRow({1, 0});
  ASSERT_TRUE(resetCell);
  EXPECT_EQ(resetCell->textLabel()->text(), "                    还原统计数据");
}

TEST_F(LiuLiangTongJiPagePageTest, StoredValuesAreSubtractedAndAdded) {
  PublicMethod::setObject(Json(2 * kMiB), "liuLiang_linshi");
  PublicMethod::setObject(Json(7 * kMiB), "liuLiang_yongJiu");
  // 10 MiB counted, less 2, plus 7 gives 15.
  EXPECT_EQ(figure(*openTraffic()), "15.00MB");
}

TEST_F(LiuLiangTongJiPagePageTest, ResettingShowsZeroAndCountsOnFromThereNextTime) {
  PublicMethod::setObject(Json(7 * kMiB), "liuLiang_yongJiu");
  auto page = openTraffic();
  askReset();
  EXPECT_EQ(figure(*page), "0KB");
  EXPECT_TRUE(driver.lastError().empty());
  // The reset drops the added amount as well; otherwise the 7 MiB would come back at the next
  // opening.
  EXPECT_FALSE(PublicMethod::getObjectForKey("liuLiang_yongJiu"));
  EXPECT_FALSE(page->tableview()->indexPathForSelectedRow()) << "the tapped row is deselected";
  navigation->popViewController(false);

  // en0 has moved by 600 + 500 = 1100 bytes, which is 1.07 KiB and shows as 1.1KB. The interfaces
  // come in another order this time, which must not matter.
  setInterfaces({{{"en0", 3 * kMiB + 600, 5 * kMiB + 500}, {"pdp_ip0", 1 * kMiB, 1 * kMiB}}});
  EXPECT_EQ(figure(*openTraffic()), "1.1KB") << "only what moved since the reset";
}

TEST_F(LiuLiangTongJiPagePageTest, CancellingTheResetChangesNothing) {
  PublicMethod::setObject(Json(2 * kMiB), "liuLiang_linshi");
  auto page = openTraffic();
  ASSERT_TRUE(driver.selectRow(1, 0)) << driver.lastError();
  ASSERT_TRUE(driver.pressAlertButton("取消")) << driver.lastError();
  // The stored 2 MiB still count: 10 - 2 = 8.
  EXPECT_EQ(figure(*page), "8.00MB");
  EXPECT_EQ(PublicMethod::getObjectForKey("liuLiang_linshi"), Value(Json(2 * kMiB)));
  ASSERT_TRUE(driver.selectRow(0, 0)) << driver.lastError();
  EXPECT_TRUE(window->overlays().empty()) << "the figure's row asks nothing";
}

// After a restart the counters begin again below the total stored at the
// reset: counting goes on from zero instead of showing a negative figure.
TEST_F(LiuLiangTongJiPagePageTest, CountersThatWentBackCountFromZeroAgain) {
  auto page = openTraffic();
  askReset();
  navigation->popViewController(false);

  // Now 2000 bytes in total, 1.95 KiB, far below the 10 MiB counted at the reset.
  setInterfaces({{{"en0", 1000, 1000}}});
  EXPECT_EQ(figure(*openTraffic()), "2.0KB");
  // The outdated base is removed and not just ignored for one opening.
  EXPECT_FALSE(PublicMethod::getObjectForKey("liuLiang_linshi"));
  navigation->popViewController(false);

  // 8 MiB is still less than the old 10 MiB, so the full 8.00MB shows that nothing is subtracted
  // any more.
  setInterfaces({{{"en0", 4 * kMiB, 4 * kMiB}}});
  EXPECT_EQ(figure(*openTraffic()), "8.00MB");
}

TEST_F(LiuLiangTongJiPagePageTest, AnUnreadableInterfaceListShowsNothingMoved) {
  // No list at all gives "0B", unlike the "0KB" after a reset.
  setInterfaces(std::nullopt);
  EXPECT_EQ(figure(*openTraffic()), "0B");
}

TEST_F(LiuLiangTongJiPagePageTest, TheBackButtonLeavesThePage) {
  auto page = openTraffic();
  auto back = std::dynamic_pointer_cast<ui::Control>(page->navigationItem().leftBarButtonItem()->customView());
  ASSERT_TRUE(back);
  // The tap starts a transition, so the top page is compared a second later.
  back->performTap();
  advance(1);
  EXPECT_NE(topPage(), page);
}

}  // namespace
