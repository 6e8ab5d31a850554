#include "ShellFixture.h"

#include "MorePage.h"
#include "NavigationPage.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/Driver.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The pages the rows open, as stand-ins that keep their links.
const std::vector<std::string> kRowPages = {ShiWuZhaoLingListPageLink::kClassName,
                                            ZiXunXinXiLink::kClassName,
                                            TravellingRouteTableViewLink::kClassName,
                                            MyShouCangListLink::kClassName,
                                            TipsLink::kClassName,
                                            SettingsLink::kClassName,
                                            AbuoutUsLink::kClassName,
                                            CustomDetailPageLink::kClassName};

// The shell with the home page up, the row pages stood in for, and the
// process end heard instead of done.
class MorePageTest : public ShellFixture {
 protected:
  MorePageTest() {
    ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
    opened = registerStandIns(kRowPages);
    launch();
    advance(3);  // the splash page hands over to the home page
    ui::Application::shared().setExitHook([this](int status) { exits.push_back(status); });
  }
  // The search path belongs to the class and not to an object, so it would outlive this fixture
  // and reach the tests that run after it.
  ~MorePageTest() override { ui::Image::setSearchPath(""); }

  // Makes the page from a default link and pushes it without animation, then runs what the push
  // left due, so the caller gets a page that is already on top of the stack.
  template <class Page, class Link>
  std::shared_ptr<Page> push() {
    auto page = std::dynamic_pointer_cast<Page>(Page::make(Link{}));
    content()->pushViewController(page, false);
    loop().runDue();
    return page;
  }

  // Looks only at the overlay added last: the result is null when there is no overlay and also
  // when the last one is something other than an alert.
  std::shared_ptr<ui::AlertView> shownAlert() const {
    const auto& overlays = delegate->window()->overlays();
    return overlays.empty() ? nullptr : std::dynamic_pointer_cast<ui::AlertView>(overlays.back());
  }

  std::shared_ptr<std::vector<std::shared_ptr<StandInPage>>> opened;
  // The statuses handed to the exit hook, in order; it stays empty until the quit is confirmed.
  std::vector<int> exits;
  ui::Driver driver;
};

TEST_F(MorePageTest, NineRowsInThreeSectionsEachOpeningItsPageOnTheStack) {
  struct Row {
    const char* title;
    const char* icon;
    std::optional<PageLink> link;  // nothing: the quit question
  };
  // Indexed like the table, section first and then row, so sections[1][2] is compared with the
  // cell at {1, 2}. A row moved on the page has to move here too.
  const std::vector<std::vector<Row>> sections = {
      {{"失物招领", "more_1.png", ShiWuZhaoLingListPageLink{}},
       {"资讯消息", "more_2.png", ZiXunXinXiLink{}},
       {"意见反馈", "more_8.png", TravellingRouteTableViewLink{}}},
      {{"我的收藏", "more_3.png", MyShouCangListLink{}},
       {"小贴士", "tips_btn.png", TipsLink{}},
       {"系统设置", "more_5.png", SettingsLink{}}},
      {{"关于我们", "more_6.png", AbuoutUsLink{}},
       {"法律声明", "more_7.png",
        CustomDetailPageLink{.urlStr = "http://bus.test/BusService/user_legalnotices", .navTitle = "法律声明"}},
       {"退出系统", "more_9.png", std::nullopt}},
  };
  auto more = push<MorePage, MorePageLink>();
  auto& table = *more->tableview();
  // Asserted and not merely expected, because the loops below index the table with these counts.
  ASSERT_EQ(table.numberOfSections(), 3);
  for (int s = 0; s < 3; ++s) {
    ASSERT_EQ(table.numberOfRows(s), 3) << s;
    for (int r = 0; r < 3; ++r) {
      const Row& row = sections[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)];
      auto cell = table.cellForRow({s, r});
      ASSERT_TRUE(cell) << row.title << " is on screen";
      EXPECT_EQ(cell->textLabel()->text(), row.title);
      EXPECT_EQ(cell->imageView()->image().name(), row.icon) << row.title;
      EXPECT_FALSE(cell->imageView()->image().isEmpty()) << row.icon;
      EXPECT_EQ(cell->accessoryType(), ui::TableViewCell::Accessory::DisclosureIndicator);

      ASSERT_TRUE(driver.selectRow(s, r)) << row.title << ": " << driver.lastError();
      advance(1);
      EXPECT_FALSE(table.indexPathForSelectedRow()) << row.title << " is deselected";
      // The quit row is the last one visited, {2, 2}, so the alert it leaves open cannot get in
      // the way of a later row.
      if (!row.link) {
        EXPECT_EQ(topPage(), more);
        EXPECT_TRUE(driver.isAlertShown("温馨提示"));
        continue;
      }
      auto page = std::dynamic_pointer_cast<StandInPage>(topPage());
      ASSERT_TRUE(page) << row.title;
      EXPECT_EQ(page->link, *row.link) << row.title;
      EXPECT_EQ(content()->viewControllers().size(), 3u) << "pushed on the more page's stack";
      // Brings the list back on top, since the next row is chosen on the same table.
      content()->popViewController(false);
      advance(1);
    }
  }
  // Nine rows less the quit row, which opens a question and no page.
  EXPECT_EQ(opened->size(), 8u);
  EXPECT_TRUE(exits.empty());
}

TEST_F(MorePageTest, TheGroupedListStartsUnderTheBarsYetShowsItsFirstRowWhole) {
  auto more = push<MorePage, MorePageLink>();
  const auto& table = more->tableview();
  EXPECT_EQ(table->style(), ui::TableView::Style::Grouped);
  EXPECT_EQ(table->frame(), (ui::Rect{0, -24, 320, 568 - 64}));
  EXPECT_EQ(table->separatorStyle(), ui::TableView::SeparatorStyle::None);
  // The rectangle is in the table's own coordinates; adding the table's y gives the place on the
  // page. With the table at -24 the row has to start at 24 or more, or its top would be cut off.
  const ui::Rect firstRow = table->rectForRow({0, 0});
  EXPECT_GE(table->frame().y() + firstRow.y(), 0) << "the first row lies below the top of the page";
  EXPECT_TRUE(driver.isTextShown("更多")) << "the title view carries the title";
}

TEST_F(MorePageTest, QuittingAsksFirstAndCancelLeavesThePageAsItWas) {
  auto more = push<MorePage, MorePageLink>();
  ASSERT_TRUE(driver.selectRow(2, 2));
  auto alert = shownAlert();
  ASSERT_TRUE(alert);
  EXPECT_TRUE(driver.isAlertShown("温馨提示"));
  EXPECT_TRUE(driver.isAlertShown("您确定退出此应用？"));

  ASSERT_TRUE(driver.pressAlertButton("取消")) << driver.lastError();
  advance(1);
  EXPECT_TRUE(exits.empty());
  EXPECT_FALSE(shownAlert());
  EXPECT_EQ(topPage(), more);
  // The home page and this one: asking the question pushed nothing, and cancelling popped nothing.
  EXPECT_EQ(content()->viewControllers().size(), 2u);
  EXPECT_TRUE(driver.isTextShown("退出系统"));
}

TEST_F(MorePageTest, ConfirmingTheQuitEndsTheProcessWithStatusZeroAtOnce) {
  push<MorePage, MorePageLink>();
  ASSERT_TRUE(driver.selectRow(2, 2));
  ASSERT_TRUE(driver.pressAlertButton("确定")) << driver.lastError();
  // Compared before the clock moves, so a quit put off to a later turn would fail here. The second
  // look, a second later, catches a repeated request.
  EXPECT_EQ(exits, std::vector<int>{0});
  advance(1);
  EXPECT_EQ(exits, std::vector<int>{0}) << "asked once";
}

TEST_F(MorePageTest, BothPagesShowTheBarAgainEachTimeTheyComeOnScreen) {
  // The stack becomes home, more, navigation, more. The two pops in the loop then reveal the
  // navigation page first and the lower more page second, in the order of the list.
  auto more = push<MorePage, MorePageLink>();
  auto navigation = push<NavigationPage, NavigationPageLink>();
  push<MorePage, MorePageLink>();
  for (const auto& revealed : std::vector<std::shared_ptr<ui::ViewController>>{navigation, more}) {
    // Hidden by hand before the pop, so a visible bar afterwards can only come from the page being
    // revealed.
    content()->setNavigationBarHidden(true, false);
    content()->popViewController(false);
    advance(1);
    ASSERT_EQ(topPage(), revealed);
    EXPECT_FALSE(content()->isNavigationBarHidden()) << revealed->title();
  }
}

TEST_F(MorePageTest, TheNavigationPagesOwnBackButtonPopsIt) {
  auto more = push<MorePage, MorePageLink>();
  auto navigation = push<NavigationPage, NavigationPageLink>();
  EXPECT_EQ(navigation->view()->backgroundColor(), ui::Color::whiteColor());
  EXPECT_EQ(driver.topPageTitle(), "导航");
  auto item = navigation->navigationItem().leftBarButtonItem();
  ASSERT_TRUE(item);
  auto back = std::dynamic_pointer_cast<ui::Button>(item->customView());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->frame().size, (ui::Size{44, 44}));
  EXPECT_EQ(back->backgroundImage().name(), "back.png");
  EXPECT_EQ(back->backgroundImage(ui::ControlStateHighlighted).name(), "back_h.png");
  // The tap goes through the window at the button's place there and not straight to its action, so
  // it also shows that nothing covers the button.
  ASSERT_TRUE(driver.tapAt(back->frameInWindow().center())) << driver.lastError();
  advance(1);
  EXPECT_EQ(topPage(), more);
}

}  // namespace
