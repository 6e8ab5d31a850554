#include <gtest/gtest.h>

#include "ConsoleRecorder.h"
#include "FirstTwoViewController.h"
#include "HomeAdvertiseViewController.h"
#include "LeftMenuBottomNarbarViewController.h"
#include "LeftMenuViewController.h"
#include "PageCatalogue.h"
#include "PageLinkCodec.h"
#include "PageRegistry.h"
#include "PublicMethod.h"
#include "ShellFixture.h"
#include "StartupRequests.h"
#include "ui/Application.h"
#include "ui/Driver.h"
#include "ui/SideMenuController.h"
#include "ui/TableView.h"

namespace {

// Seven names for eight rows: the line query and the station query are the same page with
// different links.
const std::vector<std::string> kMenuPages = {BusPageLink::kClassName,
                                             RoadWayPageLink::kClassName,
                                             NearByBuildingPageLink::kClassName,
                                             ZiXunXinXiLink::kClassName,
                                             MyShouCangListLink::kClassName,
                                             ShiWuZhaoLingListPageLink::kClassName,
                                             TravellingRouteTableViewLink::kClassName};

constexpr const char* kUpdateUrl = "http://bus.test/download/busrider-2.2";

// The application launched with every page registered (the menu's own
// pages stand in for the real ones) and the home page up.
class LeftMenuPageTest : public ShellFixture {
 protected:
  LeftMenuPageTest() {
    ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
    PageCatalogue::registerAll(PageRegistry::shared());
    opened = registerStandIns(kMenuPages);
    launch();
    advance(3);  // the splash page hands over to the home page
  }
  // The search path is shared by the whole process, so it is put back for the tests that run
  // afterwards.
  ~LeftMenuPageTest() override { ui::Image::setSearchPath(""); }

  // Valid only once launch() has run, as it dereferences the delegate's side menu.
  ui::SideMenuController& container() const { return *delegate->sideMenu(); }
  std::shared_ptr<LeftMenuViewController> menu() const {
    return std::dynamic_pointer_cast<LeftMenuViewController>(container().leftMenuViewController());
  }
  // The second that passes lets the opening animation finish before a test looks at the menu or
  // taps it.
  void openMenu() {
    container().presentLeftMenuViewController();
    advance(1);
  }
  // The result says whether the row could be selected, not whether a page opened. The clock moves
  // on in either case, so that a push or a closing menu has settled.
  bool chooseRow(int row) {
    const bool chosen = driver.selectRow(0, row, LeftMenuViewController::kListTag);
    advance(1);
    return chosen;
  }
  bool tapVersion() { return driver.tapTag(LeftMenuBottomNarbarViewController::kVersionButtonTag); }
  // Stores both keys together, with std::nullopt standing for a value that is not there, so that
  // nothing from an earlier case is left behind.
  static void storeVersionState(const Value& version, const Value& offer) {
    PublicMethod::setObject(version, StartupRequests::kVersionKey);
    PublicMethod::setObject(offer, StartupRequests::kVersionInfoKey);
  }

  std::shared_ptr<std::vector<std::shared_ptr<StandInPage>>> opened;
  ui::Driver driver;
};

TEST_F(LeftMenuPageTest, TheStartInstallsTheMenuClosed) {
  ASSERT_TRUE(menu());
  EXPECT_FALSE(container().isLeftMenuVisible());
  EXPECT_TRUE(std::dynamic_pointer_cast<FirstTwoViewController>(topPage()));
}

// The stack must be the original home page with the new page on it, not a fresh stack; that is why
// the home page is remembered before the menu opens.
TEST_F(LeftMenuPageTest, StationQueryRowPutsTheStationQueryOnTheHomePageAndClosesTheMenu) {
  const auto home = topPage();
  openMenu();
  ASSERT_TRUE(container().isLeftMenuVisible());
  ASSERT_TRUE(chooseRow(1)) << driver.lastError();
  EXPECT_FALSE(container().isLeftMenuVisible());
  ASSERT_EQ(opened->size(), 1u);
  EXPECT_EQ(opened->front()->link, PageLink(BusPageLink{.XianLuOrZhanDian = 1}));
  // Back and home both lead to the home page under it.
  ASSERT_EQ(content()->viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>>{home, opened->front()}));
  ASSERT_TRUE(driver.goBack()) << driver.lastError();
  EXPECT_EQ(topPage(), home);
}

TEST_F(LeftMenuPageTest, EveryRowShowsItsFeatureAndOpensItsPage) {
  struct Case {
    const char* title;
    const char* icon;
    PageLink page;
  };
  const Case cases[] = {
      {"线路查询", "iconxianlu", BusPageLink{.XianLuOrZhanDian = 0}},
      {"站点查询", "iconzhandian", BusPageLink{.XianLuOrZhanDian = 1}},
      {"导乘", "icondaocheng", RoadWayPageLink{}},
      {"周边", "iconzhoubian", NearByBuildingPageLink{}},
      {"资讯信息", "iconzixun", ZiXunXinXiLink{}},
      {"我的收藏", "iconshoucang", MyShouCangListLink{}},
      {"失物招领", "iconshiwuzhaoling", ShiWuZhaoLingListPageLink{}},
      {"意见反馈", "iconyijianfankui", TravellingRouteTableViewLink{}},
  };
  openMenu();
  const auto& table = menu()->tableView();
  ASSERT_EQ(table->numberOfRows(0), 8);
  for (int row = 0; row < 8; ++row) {
    const Case& expected = cases[row];
    const auto cell = table->cellForRow({0, row});
    ASSERT_TRUE(cell) << row;
    EXPECT_EQ(cell->textLabel()->text(), expected.title);
    EXPECT_EQ(cell->imageView()->image(), ui::Image::named(expected.icon)) << expected.title;
    EXPECT_EQ(table->rectForRow({0, row}).height(), 44) << expected.title;

    // The previous row closed the menu, so it is opened anew for each round.
    openMenu();
    ASSERT_TRUE(chooseRow(row)) << driver.lastError();
    ASSERT_EQ(opened->size(), static_cast<std::size_t>(row + 1));
    EXPECT_EQ(opened->back()->link, expected.page) << expected.title;
    EXPECT_EQ(opened->back()->title(), PageLinkCodec::className(expected.page));
    // The stack stays at two however many rows have been chosen: the new page takes the place of
    // the previous one above the home page instead of piling up on it.
    EXPECT_EQ(content()->viewControllers().size(), 2u) << expected.title;
    EXPECT_FALSE(container().isLeftMenuVisible()) << expected.title;
  }
}

TEST_F(LeftMenuPageTest, RowsAreWhiteOnTheMenuWithoutASelectionColour) {
  openMenu();
  const auto& table = menu()->tableView();
  // The table runs from 20 to 20 + 496 = 516, exactly where the bottom bar begins. The bar is 40
  // high and ends at 556, which leaves 12 points free on a screen of 568.
  EXPECT_EQ(table->frame(), (ui::Rect{10, 20, 320, 568 - 72}));
  EXPECT_EQ(menu()->lmbt()->view()->frame(), (ui::Rect{10, 20 + 568 - 72, 220, 40}));
  EXPECT_EQ(table->backgroundColor(), ui::Color::clearColor());
  const auto cell = table->cellForRow({0, 0});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->textLabel()->font(), (ui::Font{"HelveticaNeue", 21, false}));
  EXPECT_EQ(cell->textLabel()->textColor(), ui::Color::whiteColor());
  EXPECT_EQ(cell->textLabel()->highlightedTextColor(), ui::Color::lightGrayColor());
  EXPECT_EQ(cell->selectionStyle(), ui::TableViewCell::SelectionStyle::None);
  EXPECT_EQ(cell->backgroundColor(), ui::Color::clearColor());
}

// A page that is not built in opens nothing: the content stays and so does
// the menu, rather than an empty stack replacing what the rider had.
TEST_F(LeftMenuPageTest, ARowWhosePageIsNotBuiltInKeepsTheContent) {
  // Emptied only after the launch, so the home page is already up and just the menu's own lookup
  // fails.
  PageRegistry::resetShared();
  auto homeStack = content();
  auto home = topPage();
  openMenu();
  // This still succeeds: the row itself can be selected, only no page comes of it.
  ASSERT_TRUE(chooseRow(3)) << driver.lastError();
  EXPECT_EQ(content(), homeStack);
  EXPECT_EQ(topPage(), home);
  EXPECT_TRUE(container().isLeftMenuVisible());
}

TEST_F(LeftMenuPageTest, TheBarShowsTheInstalledVersion) {
  openMenu();
  EXPECT_EQ(menu()->lmbt()->versionButton()->title(), "V 2.1");
  EXPECT_TRUE(driver.isTextShown("V 2.1"));
}

TEST_F(LeftMenuPageTest, TheLatestVersionIsToldAndTheMenuCloses) {
  // "YES" marks the installed version as the latest. No offer is stored, as none is needed for
  // this answer.
  storeVersionState(Json("YES"), std::nullopt);
  openMenu();
  // Has to exist before the tap, since the version is logged while the tap is handled.
  ConsoleRecorder console;
  ASSERT_TRUE(tapVersion()) << driver.lastError();
  EXPECT_NE(console.text(platform::Console::Channel::Log).find("version:2.1"), std::string::npos);
  EXPECT_TRUE(driver.isAlertShown("当前版本为最新版，版本号为2.1"));
  EXPECT_TRUE(driver.isAlertShown("温馨提示"));
  advance(1);
  EXPECT_FALSE(container().isLeftMenuVisible());
  ASSERT_TRUE(driver.pressAlertButton("关闭")) << driver.lastError();
  // Closing this notice must not be taken for agreeing to a download.
  EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
}

TEST_F(LeftMenuPageTest, AnyOtherStateOffersTheDownloadAndOnlyConfirmingOpensTheStoredAddress) {
  const Json offer{{"EditionNum", "2.2"}, {"UrlStr", kUpdateUrl}};
  struct Case {
    const char* state;
    Value version;
    Value offer;
    const char* answer;
    std::vector<std::string> opened;
  };
  // An address is opened only if the rider confirms and the offer holds one. The offer is used
  // even when no check result is stored, and an offer without UrlStr opens nothing and says
  // nothing.
  const Case cases[] = {
      {"a newer version, confirmed", Json("NO"), offer, "确定", {kUpdateUrl}},
      {"a newer version, cancelled", Json("NO"), offer, "取消", {}},
      {"no check yet, an earlier offer", std::nullopt, offer, "确定", {kUpdateUrl}},
      {"no check and no offer", std::nullopt, std::nullopt, "确定", {}},
      {"an offer without an address", Json("NO"), Json{{"EditionNum", "2.2"}}, "确定", {}},
  };
  // A reference to the application's own list, which keeps growing through the cases.
  const auto& urls = ui::Application::shared().openedURLs();
  for (const Case& c : cases) {
    storeVersionState(c.version, c.offer);
    // Marks where this case begins in the list. After the first case it holds one address, so the
    // cancelled second case starts at 1 and must find nothing from there on.
    const auto before = static_cast<std::ptrdiff_t>(urls.size());
    openMenu();
    ASSERT_TRUE(tapVersion()) << c.state << ": " << driver.lastError();
    EXPECT_TRUE(driver.isAlertShown("您确定要下载最新版本")) << c.state;
    advance(1);
    EXPECT_TRUE(container().isLeftMenuVisible()) << c.state << ": the offer leaves the menu open";
    ASSERT_TRUE(driver.pressAlertButton(c.answer)) << c.state << ": " << driver.lastError();
    advance(1);
    EXPECT_EQ(std::vector<std::string>(urls.begin() + before, urls.end()), c.opened) << c.state;
    EXPECT_FALSE(driver.isAlertShown("温馨提示")) << c.state << ": nothing else is said";
    EXPECT_TRUE(driver.toasts().empty()) << c.state;
    // The offer leaves the menu open, so it is closed by hand to give the next case the same
    // start.
    container().hideMenuViewController();
    advance(1);
  }
}

TEST_F(LeftMenuPageTest, HomePushesASplashPageThatHandsOverToANewHomePage) {
  openMenu();
  // A feature page is opened first, to show that the splash page goes on top of it rather than
  // replacing it.
  ASSERT_TRUE(chooseRow(0)) << driver.lastError();
  auto queryStack = content();
  openMenu();
  ASSERT_TRUE(driver.tapTag(LeftMenuBottomNarbarViewController::kHomeButtonTag)) << driver.lastError();
  auto splash = std::dynamic_pointer_cast<HomeAdvertiseViewController>(topPage());
  ASSERT_TRUE(splash) << "the splash page goes on top of the current stack";
  EXPECT_EQ(content(), queryStack);
  EXPECT_EQ(content()->viewControllers().size(), 3u) << "home, the line query and the splash page";
  advance(1);
  EXPECT_FALSE(container().isLeftMenuVisible());

  // After the delay the whole content is exchanged: a new stack holding only a home page takes
  // over from the one with three pages.
  advance(HomeAdvertiseViewController::kHandOverDelay);
  EXPECT_NE(content(), queryStack);
  ASSERT_EQ(content()->viewControllers().size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<FirstTwoViewController>(topPage()));
}

TEST_F(LeftMenuPageTest, ADragFromTheLeftEdgeOfTheHomePageOpensTheMenu) {
  // The same movement is tried from x = 30 and from x = 5, so only the distance from the edge
  // decides.
  EXPECT_FALSE(driver.drag({30, 300}, {200, 0})) << "too far from the edge";
  EXPECT_FALSE(container().isLeftMenuVisible());
  ASSERT_TRUE(driver.drag({5, 300}, {200, 0})) << driver.lastError();
  advance(1);
  EXPECT_TRUE(container().isLeftMenuVisible());
  EXPECT_TRUE(driver.isTextShown("站点查询"));

  // With the menu open, x = 300 lies on the content that was pushed aside. Both the drag back and
  // the tap below begin there.
  ASSERT_TRUE(driver.drag({300, 300}, {-200, 0})) << driver.lastError();
  advance(1);
  EXPECT_FALSE(container().isLeftMenuVisible()) << "a drag back closes it";

  openMenu();
  ASSERT_TRUE(driver.tapAt({300, 300})) << driver.lastError();
  advance(1);
  EXPECT_FALSE(container().isLeftMenuVisible()) << "a tap on the content pushed aside closes it";
}

// Covers the two ways a page above the home page might bring up the menu: the edge drag, and its
// back button, whose handler is called directly.
TEST_F(LeftMenuPageTest, PagesAboveTheHomePageNeverOpenTheMenu) {
  auto splash = std::make_shared<HomeAdvertiseViewController>();
  content()->pushViewController(splash, false);
  loop().runDue();
  EXPECT_FALSE(driver.drag({5, 300}, {200, 0}));
  splash->btBack_OnTouchUpInside();
  advance(1);
  EXPECT_NE(topPage(), splash) << "its back button goes back";
  EXPECT_FALSE(container().isLeftMenuVisible()) << "and opens no menu";
}

TEST_F(LeftMenuPageTest, OpenedByItsClassNameTheMenuIsAPage) {
  // Here the menu is pushed onto the content stack like any other page instead of being shown by
  // the side menu container.
  ASSERT_TRUE(PageRegistry::shared().push(LeftMenuViewControllerLink{}, content().get(), false));
  loop().runDue();
  EXPECT_TRUE(std::dynamic_pointer_cast<LeftMenuViewController>(topPage()));
  EXPECT_TRUE(driver.isTextShown("失物招领"));
  // Rows must work in this position too: row 6 opens its page, and that page ends up on top.
  ASSERT_TRUE(chooseRow(6)) << driver.lastError();
  ASSERT_EQ(opened->size(), 1u);
  EXPECT_EQ(topPage(), opened->front());
}

}  // namespace
