#include "ShellFixture.h"

#include "ADView.h"
#include "BusServiceUrls.h"
#include "FirstPageViewController.h"
#include "PageRegistry.h"
#include "ProgressHud.h"
#include "ui/ActionSheet.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Driver.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

namespace {

const char* const kEveryPage[] = {BusPageLink::kClassName,
                                  RoadWayPageLink::kClassName,
                                  NearByBuildingPageLink::kClassName,
                                  ZiXunXinXiLink::kClassName,
                                  MyShouCangListLink::kClassName,
                                  ShiWuZhaoLingListPageLink::kClassName,
                                  TravellingRouteTableViewLink::kClassName,
                                  BancheViewControllerLink::kClassName,
                                  SettingsLink::kClassName,
                                  QRCodeViewControllerLink::kClassName};

class HomePageTest : public ShellFixture {
 protected:
  // Launches with the configuration keys and the festival reply, and waits
  // for the home page.
  std::shared_ptr<FirstPageViewController> openHome(const Json& config, const std::string& festivalReply = "null") {
    delegate.reset();
    ui::Application::resetShared();
    PageRegistry::resetShared();
    useConfigWith(config);
    transport().reply(BusServiceUrls::Query_GetButtonName(), festivalReply);
    opened = registerStandIns(std::vector<std::string>(std::begin(kEveryPage), std::end(kEveryPage)));
    launch();
    advance(2.5);
    // The result is null when some other page is on top, so callers assert on it before using it.
    auto home = std::dynamic_pointer_cast<FirstPageViewController>(topPage());
    if (home) home->view();
    return home;
  }

  // Looks only at the last overlay: null means either that there is none or that the last one is
  // not an action sheet.
  std::shared_ptr<ui::ActionSheet> shownSheet() const {
    const auto& overlays = delegate->window()->overlays();
    return overlays.empty() ? nullptr : std::dynamic_pointer_cast<ui::ActionSheet>(overlays.back());
  }

  std::shared_ptr<std::vector<std::shared_ptr<StandInPage>>> opened;
  ui::Driver driver;
};

// The reply is compared as raw text, quotes included. A missing quote, a leading space, a trailing
// newline or a different case is enough to keep the entry hidden.
TEST_F(HomePageTest, FestivalEntryShowsOnlyForTheExactQuotedLabel) {
  struct Case {
    std::string reply;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"\"Reravezuziz\"", true},
      {"Reravezuziz", false},
      {"\"Reravezuziz\"\n", false},
      {" \"Reravezuziz\"", false},
      {"\"reravezuziz\"", false},
      {"", false},
      {"\"Other\"", false},
  };
  for (const auto& scripted : cases) {
    auto home = openHome(Json::object(), scripted.reply);
    ASSERT_TRUE(home);
    EXPECT_EQ(!home->btnJie()->isHidden(), scripted.shown) << '[' << scripted.reply << ']';
    // Checked through the driver as well, since a hidden entry must also be out of reach for a tap
    // by tag.
    EXPECT_EQ(driver.findTag(112) != nullptr, scripted.shown) << '[' << scripted.reply << ']';
  }
  // One request per launch: seven cases give seven requests. The transport keeps its record across
  // the relaunches inside openHome().
  EXPECT_EQ(transport().requestedUrlsContaining("BusService/Query_GetButtonName").size(), cases.size());
}

// The launch has already received the default reply "null", which hides the entry. The failure is
// scripted only afterwards, so it affects just the second check made here by hand.
TEST_F(HomePageTest, FailedFestivalCheckKeepsTheEntryAndClearsTheBusyOverlay) {
  auto home = openHome(Json::object());
  ASSERT_TRUE(home);
  transport().fail(BusServiceUrls::Query_GetButtonName());
  // The overlay is put up by the test itself, so that its absence afterwards shows that the
  // failure path takes it down.
  ProgressHud::show(home->view(), ProgressHud::kLoadingLabel);
  home->getJieDate();
  advance(1);
  EXPECT_FALSE(home->view()->viewWithTag(ProgressHud::kTag));
  EXPECT_TRUE(home->btnJie()->isHidden());
}

// Tag 111 is missing from the table because it raises a sheet rather than a page. Comparing the
// links matters for tags 100 to 102, which open the same page and differ only in XianLuOrZhanDian.
TEST_F(HomePageTest, EveryEntryOpensItsPage) {
  struct Case {
    int tag;
    const char* page;
    PageLink link;
  };
  const std::vector<Case> cases = {
      {100, "BusPage", BusPageLink{.XianLuOrZhanDian = 0}},
      {101, "BusPage", BusPageLink{.XianLuOrZhanDian = 1}},
      {102, "BusPage", BusPageLink{.XianLuOrZhanDian = 2}},
      {103, "RoadWayPage", RoadWayPageLink{}},
      {104, "NearByBuildingPage", NearByBuildingPageLink{}},
      {105, "ZiXunXinXi", ZiXunXinXiLink{}},
      {106, "MyShouCangList", MyShouCangListLink{}},
      {107, "ShiWuZhaoLingListPage", ShiWuZhaoLingListPageLink{}},
      {108, "TravellingRouteTableView", TravellingRouteTableViewLink{}},
      {109, "BancheViewController", BancheViewControllerLink{}},
      {110, "settings", SettingsLink{}},
      {112, "ZiXunXinXi", ZiXunXinXiLink{.IsJie = true}},
  };
  // The festival label is needed here, as the entry with tag 112 would otherwise be hidden and
  // could not be tapped.
  auto home = openHome(Json::object(), "\"Reravezuziz\"");
  ASSERT_TRUE(home);
  for (const auto& entry : cases) {
    ASSERT_TRUE(driver.tapTag(entry.tag)) << entry.tag << ": " << driver.lastError();
    advance(1);
    auto page = std::dynamic_pointer_cast<StandInPage>(topPage());
    ASSERT_TRUE(page) << entry.tag;
    EXPECT_EQ(page->title(), entry.page) << entry.tag;
    EXPECT_EQ(page->link, entry.link) << entry.tag;
    // The home page must be on top again before the next tag can be tapped.
    content()->popToRootViewController(false);
  }
  EXPECT_EQ(opened->size(), cases.size());
}

TEST_F(HomePageTest, TagsOutsideTheGridOpenNothing) {
  auto home = openHome(Json::object());
  ASSERT_TRUE(home);
  // Values just outside the grid on both sides (99 and 113), zero, and a large one. No such
  // buttons exist on the page, so the handler is called directly with a stray button.
  for (int tag : {0, 99, 113, 1110}) {
    ui::Button stray;
    stray.setTag(tag);
    home->btnAction(stray);
  }
  advance(1);
  EXPECT_EQ(topPage(), home);
  EXPECT_TRUE(opened->empty());
  EXPECT_FALSE(shownSheet());
}

// The number 1 and the string "1" both switch the entry on. Any other value tried here, 2
// included, or a missing key leaves it hidden.
TEST_F(HomePageTest, QREntryShowsOnlyWhenConfigured) {
  for (const auto& [config, shown] : std::vector<std::pair<Json, bool>>{
           {Json{{"ShowQRCode", 1}}, true},
           {Json{{"ShowQRCode", "1"}}, true},
           {Json{{"ShowQRCode", 0}}, false},
           {Json{{"ShowQRCode", 2}}, false},
           {Json::object(), false}}) {
    auto home = openHome(config);
    ASSERT_TRUE(home);
    EXPECT_EQ(!home->btnQRCode()->isHidden(), shown) << config;
  }
}

TEST_F(HomePageTest, QREntryOffersTheTwoPicturesAndOpensTheChosenOne) {
  auto home = openHome(Json{{"ShowQRCode", 1}});
  ASSERT_TRUE(home);

  ASSERT_TRUE(driver.tapTag(111)) << driver.lastError();
  auto sheet = shownSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->tag(), FirstPageViewController::kQRSheetTag);
  EXPECT_EQ(sheet->title(), "");
  // Two pictures plus the cancel button, which comes last and so has index 2.
  ASSERT_EQ(sheet->numberOfButtons(), 3);
  EXPECT_EQ(sheet->buttonTitle(0), "二维码下载");
  EXPECT_EQ(sheet->buttonTitle(1), "Tavelo公众号");
  EXPECT_EQ(sheet->buttonTitle(2), "取消");
  EXPECT_EQ(topPage(), home) << "the entry itself opens no page";

  // Cancel closes the sheet and opens nothing.
  ASSERT_TRUE(driver.tapText("取消")) << driver.lastError();
  advance(1);
  EXPECT_FALSE(shownSheet());
  EXPECT_EQ(topPage(), home);
  // The cancelled sheet is gone, so the entry has to raise a new one.
  ASSERT_TRUE(driver.tapTag(111));

  ASSERT_TRUE(driver.pressAlertButton("Tavelo公众号"));
  advance(1);
  auto page = std::dynamic_pointer_cast<StandInPage>(topPage());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "QRCodeViewController");
  // ShowType equals the index of the chosen button: the second title gives 1, the first gives 0
  // below.
  EXPECT_EQ(page->link, PageLink(QRCodeViewControllerLink{.ShowType = 1}));

  content()->popToRootViewController(false);
  ASSERT_TRUE(driver.tapTag(111));
  ASSERT_TRUE(driver.pressAlertButton("二维码下载"));
  advance(1);
  page = std::dynamic_pointer_cast<StandInPage>(topPage());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->link, PageLink(QRCodeViewControllerLink{.ShowType = 0}));
}

// Button 1 of this sheet carries the same title as in the QR sheet, so only the tag can tell the
// two apart. Without that check, the dismissal would open the QR page.
TEST_F(HomePageTest, SheetsOfAnotherTagAreIgnored) {
  auto home = openHome(Json{{"ShowQRCode", 1}});
  ASSERT_TRUE(home);
  auto other = ui::ActionSheet::make("", {}, "", "", {"二维码下载", "Tavelo公众号"});
  other->setTag(7);
  home->didDismissWithButtonIndex(*other, 1);
  advance(1);
  EXPECT_EQ(topPage(), home);
}

TEST_F(HomePageTest, CarouselShowsTheConfiguredPictures) {
  auto home = openHome(Json{{"HomeADCount", 12}});
  ASSERT_TRUE(home);
  const auto& names = home->adArr();
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names.front(), "index01");
  EXPECT_EQ(names[8], "index09");
  // The number is appended to "index0" without padding, so 9 gives "index09" but 10 gives
  // "index010", not "index10". The picture files must be named to match.
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
            (std::vector<std::string>{"index010", "index011", "index012"}));
  ASSERT_TRUE(home->carousel());
  EXPECT_TRUE(home->carousel()->isDescendantOf(*home->headerView()));
  EXPECT_EQ(home->carousel()->frame(), (ui::Rect{0, 0, 320, 125}));
  EXPECT_TRUE(home->carousel()->isAnimating());
}

// A count of zero and a missing key behave alike: the header stays empty, without even an idle
// carousel in it.
TEST_F(HomePageTest, WithoutPicturesThereIsNoCarousel) {
  for (const Json& config : {Json{{"HomeADCount", 0}}, Json::object()}) {
    auto home = openHome(config);
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->adArr().empty()) << config;
    EXPECT_TRUE(home->headerView()->subviews().empty()) << config;
  }
}

TEST_F(HomePageTest, TouchingACarouselPictureDoesNothing) {
  auto home = openHome(Json{{"HomeADCount", 3}});
  ASSERT_TRUE(home);
  // The tap has to land on a picture first; otherwise an unchanged top page would prove nothing.
  ASSERT_TRUE(driver.tapTag(ADView::kFirstPageTag + 1));
  advance(1);
  EXPECT_EQ(topPage(), home);
}

TEST_F(HomePageTest, BottomPictureReachesTheFootOfTheScreen) {
  auto home = openHome(Json::object());
  ASSERT_TRUE(home);
  // The picture starts at 360 and ends at 360 + (height - 424), which is 64 points short of the
  // screen height. Those 64 points are the bar above the page, as frames here are in page
  // coordinates.
  EXPECT_EQ(home->bottomView()->frame(), (ui::Rect{0, 360, 320, ui::Window::kScreenHeight - 424}));
  EXPECT_FALSE(home->navigationItem().leftBarButtonItem()) << "the home page has no back button";
  EXPECT_FALSE(home->navigationItem().rightBarButtonItem()) << "nor a right-menu button";
}

}  // namespace
