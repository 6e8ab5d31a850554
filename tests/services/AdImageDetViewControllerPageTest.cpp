/*
 * Opens the detail page of a single ad and follows its two actions, calling the advertiser and
 * routing to the address. A call is confirmed in an alert first, then reported as a click, and
 * dialled if there is a number. The address needs the rider's position from the shared
 * DemoPoiObject; with it the click is reported and the plan list opens, provided that the ad has
 * coordinates. Tests count the reports by the addresses the transport was asked for.
 */
#include <gtest/gtest.h>

#include "AdImageDetViewController.h"
#include "AdsFixture.h"
#include "DemoPoiObject.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

class AdImageDetViewControllerPageTest : public AdsFixture {
 protected:
  std::shared_ptr<AdImageDetViewController> open(const Json& dic) {
    auto page = std::dynamic_pointer_cast<AdImageDetViewController>(
        AdImageDetViewController::make(AdImageDetViewControllerLink{.Dic = AdRecord::from(dic)}));
    // Pushed without animation, so the page is on top at once; runDue then lets work that is
    // already due finish before the test looks at it.
    navigation->pushViewController(page, false);
    loop().runDue();
    return page;
  }
};

TEST_F(AdImageDetViewControllerPageTest, ShowsTheAdUnderItsTitleWithTheAddressAsALinkToThePlans) {
  transport().reply("http://ad.test/img/*", "not a picture");
  auto page = open(ad(12));
  EXPECT_EQ(page->title(), "广告详情");
  EXPECT_EQ(page->nameL()->text(), "商家12");
  EXPECT_EQ(page->moneyL()->text(), "12元起");
  EXPECT_EQ(page->phoneBtn()->title(), "025-812");
  EXPECT_EQ(page->addrLabel()->text(), "中山路12号 (点击查看导乘方案)");
  EXPECT_EQ(page->addrLabel()->numberOfLines(), 2);
  EXPECT_TRUE(page->hidesBottomBarWhenPushed());
  // Time has to pass for the picture's reply to arrive. Its body is no image, so the request is
  // made once and the frame stays empty.
  advance(1);
  EXPECT_TRUE(page->img()->image().isEmpty()) << "a picture that cannot be had leaves the frame empty";
  EXPECT_EQ(transport().requestedUrlsContaining("/img/12.png").size(), 1u);
}

TEST_F(AdImageDetViewControllerPageTest, ClicksOfACityAdReportAsOneAndOfAnyOtherAsTwo) {
  // The comparison is exact: "city" in small letters and a null type both count as 2, just as
  // "Station" does.
  const struct {
    Json type;
    const char* location;
  } cases[] = {{"City", "1"}, {"Station", "2"}, {"city", "2"}, {nullptr, "2"}};
  for (const auto& c : cases) {
    Json dic = ad(5);
    dic["type"] = c.type;
    // The transport's record is cleared in each round, so one report is expected each time. The
    // opened URLs are not cleared and add up to 4 after the loop.
    transport().clearRecord();
    auto page = open(dic);
    ASSERT_TRUE(driver.tapText("025-85"));
    ASSERT_TRUE(driver.pressAlertButton("确定"));
    EXPECT_EQ(transport().requestedUrlsContaining(clickUrl("5", c.location)).size(), 1u) << c.type.dump();
    EXPECT_EQ(clickReports(), 1u);
    navigation->popViewController(false);
  }
  EXPECT_EQ(ui::Application::shared().openedURLs().size(), 4u);
}

TEST_F(AdImageDetViewControllerPageTest, CallingWithoutANumberOnlyReportsAndCancellingDoesNothing) {
  Json dic = ad(6);
  dic.erase("tel");
  auto page = open(dic);
  // The action is called directly because the ad has no number whose text the driver could tap.
  page->phoneAction();
  ASSERT_TRUE(driver.isAlertShown("您确定要拨打当前的服务电话吗？"));
  ASSERT_TRUE(driver.pressAlertButton("取消"));
  EXPECT_EQ(clickReports(), 0u);
  page->phoneAction();
  ASSERT_TRUE(driver.pressAlertButton("确定"));
  EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
  EXPECT_EQ(clickReports(), 1u);
}

TEST_F(AdImageDetViewControllerPageTest, TheAddressOpensThePlansFromTheKnownPositionOrSaysThereIsNone) {
  auto page = open(ad(8));
  ASSERT_TRUE(driver.tapText("中山路8号 (点击查看导乘方案)")) << driver.lastError();
  EXPECT_EQ(toasts(), std::vector<std::string>{"请您先进入地图开启定位"});
  // Without a position the tap ends at the toast: it is not counted as a click and no page opens.
  EXPECT_EQ(clickReports(), 0u);
  EXPECT_EQ(navigation->topViewController(), page);

  DemoPoiObject::sharedDemoPoiObject().setNowlocation({32.0402, 118.7801});
  page->addrAction();
  ASSERT_TRUE(openedRoute());
  EXPECT_EQ(openedRoute()->BeginPoint, (Coordinate2D{.latitude = 32.0402, .longitude = 118.7801}));
  // The ad's 3204500 and 11879000 are divided by 100000, giving 32.045 and 118.79.
  EXPECT_EQ(openedRoute()->OverPoint, (Coordinate2D{.latitude = 32.045, .longitude = 118.79}));
  EXPECT_EQ(openedRoute()->OverPointName, "商家8");
  EXPECT_EQ(transport().requestedUrlsContaining(clickUrl("8", "1")).size(), 1u);
}

TEST_F(AdImageDetViewControllerPageTest, AnAdWithAnEmptyLatitudeOnlyReportsTheClick) {
  Json dic = ad(9);
  dic["latitude"] = "";
  // The rider's position is set so that the missing latitude alone keeps the plans from opening.
  // The click still counts, and no toast appears.
  DemoPoiObject::sharedDemoPoiObject().setNowlocation({32.04, 118.78});
  auto page = open(dic);
  page->addrAction();
  EXPECT_EQ(navigation->topViewController(), page);
  EXPECT_EQ(clickReports(), 1u);
  EXPECT_TRUE(toasts().empty());
}

TEST_F(AdImageDetViewControllerPageTest, AClickReportStillRunningWhenThePageGoesCallsNothing) {
  transport().replyAfter(std::string(kAdServer) + "updateClickNum.xhtml*", 3, R"({"success": true})");
  auto page = open(ad(5));
  page->updateAdvertiseClickNum();
  page->updateAdvertiseClickNum();
  navigation->popViewController(false);
  // Popping and resetting drop the stack's and the test's references while both replies are still
  // due at 3 seconds. Advancing by 5 then delivers them with the page gone.
  page.reset();
  advance(5);
  EXPECT_EQ(clickReports(), 2u) << "a new report does not cut the earlier one short";
}

}  // namespace
