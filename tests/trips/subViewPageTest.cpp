/*
 * Checks a view that draws a transit plan step by step and shows live buses for its rides. Opening
 * it sends one request per bus ride, and refreshStationBusInfo() or the interval timer sends them
 * again. Each reply fills the five labels of its own ride's block, which block() reads back by
 * step index. Transport rules are set before open() or a refresh; loop().runDue() then handles
 * what is due at once, and advance() moves time on for delayed replies and the timer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlanPagesFixture.h"
#include "PublicMethod.h"
#include "TripPlans.h"
#include "subView.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace {

using mapkit::TransitStep;
using TripPlans::plan;
using TripPlans::ride;
using TripPlans::walk;

constexpr const char* kLiveBuses = "http://bus.test/BusService/Query_ByStationIDEx/*";

// The blocks are expected to show ForeCastInfo2; ForeCastInfo1 has another text, which would
// appear if the two were mixed up.
Json vehicle(const std::string& stop, const std::string& forecast) {
  return {{"ArriveStaName", stop}, {"ForeCastInfo1", "还有2站"}, {"BusName", "苏A-1"}, {"ForeCastInfo2", forecast}};
}

// The service answers with an array of entries, each holding its vehicles in a list. An empty
// vector gives an entry with an empty list, the answer for no buses.
Json liveReply(const std::vector<Json>& vehicles) {
  Json entry{{"RouteID", "12"}, {"StationID", "300"}, {"RealtimeInfoList", Json(vehicles)}};
  return Json::array({std::move(entry)});
}

// Rides on 1路 (boarding at a stop whose name holds URL punctuation) and
// 2路, with a subway ride and walks between them.
mapkit::TransitPlan threeRides() {
  // Blocks are found by position in this list, so the rides are 1, 2 and 4. The walk of 0 m at
  // position 3 draws nothing but still counts.
  return plan({walk(120), ride("1路", 5, TransitStep::Kind::Bus, "鼓楼&北口=1/2", "新街口"),
               ride("地铁1号线", 4, TransitStep::Kind::Subway, "新街口", "南京站"), walk(0),
               ride("2路", 3, TransitStep::Kind::Bus, "南京站", "夫子庙"), walk(80)});
}

class subViewPageTest : public PlanPagesFixture {
 protected:
  subViewPageTest() {
    host = std::make_shared<ui::ViewController>();
    show(host);
  }

  // The plan, names and header flag are set before view() is first asked for, so they are there
  // when the page draws. runDue() lets replies without a delay arrive, so the blocks are already
  // filled on return.
  std::shared_ptr<subView> open(std::optional<mapkit::TransitPlan> shown, bool tabHeader = false) {
    auto step = std::make_shared<subView>();
    step->setPlan(std::move(shown));
    step->setBeginPointName("我的位置");
    step->setOverPointName("目的地");
    step->setIsShowTabHeader(tabHeader);
    host->view()->addSubview(step->view());
    loop().runDue();
    return step;
  }

  std::vector<std::string> liveRequests() { return transport().requestedUrlsContaining("Query_ByStationIDEx"); }
  static std::vector<std::string> block(const subView& step, std::size_t stepIndex) {
    const std::string prefix = subView::blockPrefix(stepIndex);
    std::vector<std::string> texts;
    for (const char* key : {"Bus", "Station0", "Number0", "Station1", "Number1"}) {
      auto label = step.liveLabel(prefix + key);
      texts.push_back(label ? label->text() : "<none>");
    }
    return texts;
  }
  // The toasts belong to the shared application and add up within a test, so a test that wants
  // only the new ones has to remember the earlier count.
  static std::vector<std::string> toasts() {
    std::vector<std::string> texts;
    for (const auto& toast : ui::Application::shared().toasts()) texts.push_back(toast.text);
    return texts;
  }
  static std::vector<std::string> scrolledTexts(const subView& step) {
    std::vector<std::string> texts;
    for (const auto& view : step.scrollView()->subviews()) {
      if (auto label = std::dynamic_pointer_cast<ui::Label>(view)) texts.push_back(label->text());
    }
    return texts;
  }
  // Gives the first label with that text directly inside the scroll view, or -1 when there is
  // none.
  static double topOf(const subView& step, const std::string& text) {
    for (const auto& view : step.scrollView()->subviews()) {
      if (auto label = std::dynamic_pointer_cast<ui::Label>(view); label && label->text() == text) {
        return label->frame().y();
      }
    }
    return -1;
  }

  std::shared_ptr<ui::ViewController> host;
};

// Shown both when the service reports no vehicles and for a subway ride, which is never asked for.
const std::vector<std::string> kEmptyBlock{"暂无实时公交", "--", "--", "--", "--"};
const std::vector<std::string> kAskingBlock{"正在查询实时公交...", "--", "--", "--", "--"};

TEST_F(subViewPageTest, EachBusRideShowsTheVehiclesAtItsOwnBoardingStop) {
  transport().replyWith(kLiveBuses, [](const std::string& url) {
    // %E8%B7%AF is 路 in UTF-8, so this answers the ride on 1路 and the rest falls to 2路.
    if (url.find("Mapid=uid-1%E8%B7%AF") != std::string::npos) {
      return liveReply({vehicle("鼓楼", "约3分钟"), vehicle("北京西路", "约8分钟"), vehicle("云南路", "约12分钟")})
          .dump();
    }
    return liveReply({vehicle("大行宫", "约1分钟")}).dump();
  });
  auto step = open(threeRides());

  const auto asked = liveRequests();
  ASSERT_EQ(asked.size(), 2u) << "one request per bus ride, none for the subway";
  EXPECT_EQ(asked[0],
            "http://bus.test/BusService/Query_ByStationIDEx/?Mapid=uid-1%E8%B7%AF&maptype=1&StationSeq=&StationName="
            "%E9%BC%93%E6%A5%BC%26%E5%8C%97%E5%8F%A3%3D1%2F2")
      << "the boarding stop's name is escaped as one value";
  // The heading counts all three vehicles, but the block has room for two, so 云南路 is not listed.
  EXPECT_EQ(block(*step, 1), (std::vector<std::string>{"最近3辆车", "鼓楼", "约3分钟", "北京西路", "约8分钟"}));
  EXPECT_EQ(block(*step, 2), kEmptyBlock) << "the subway block is drawn and never asked for";
  EXPECT_EQ(block(*step, 4), (std::vector<std::string>{"最近1辆车", "大行宫", "约1分钟", "--", "--"}));
  EXPECT_TRUE(toasts().empty());
}

TEST_F(subViewPageTest, AReplyRewritesOnlyItsOwnBlockWhateverTheOrderOfArrival) {
  transport().replyAfter(kLiveBuses, 2, liveReply({vehicle("鼓楼", "约3分钟")}).dump());
  // This narrower rule takes over for 2路, so its reply is due after 1 s and that of 1路 after 2 s,
  // the reverse of the order asked.
  transport().replyAfter("http://bus.test/BusService/Query_ByStationIDEx/?Mapid=uid-2*", 1,
                         liveReply({vehicle("大行宫", "约1分钟")}).dump());
  auto step = open(threeRides());
  EXPECT_EQ(block(*step, 1), kAskingBlock) << "until the first reply";
  EXPECT_EQ(block(*step, 4), kAskingBlock);
  advance(1);
  const std::vector<std::string> second{"最近1辆车", "大行宫", "约1分钟", "--", "--"};
  EXPECT_EQ(block(*step, 4), second);
  // The first ride still waits at 1 s; the other ride's reply must not end its asking text.
  EXPECT_EQ(block(*step, 1), kAskingBlock);
  advance(1);
  EXPECT_EQ(block(*step, 1), (std::vector<std::string>{"最近1辆车", "鼓楼", "约3分钟", "--", "--"}));
  EXPECT_EQ(block(*step, 4), second);
}

TEST_F(subViewPageTest, RepliesWithoutVehiclesClearTheBlock) {
  // Three ways to say there are no vehicles: no entry at all, an entry without the list, and an
  // empty list.
  for (const Json& reply : {Json::array(), Json::parse(R"([{"RouteID":"12"}])"), liveReply({})}) {
    SCOPED_TRACE(reply.dump());
    transport().clearRules();
    // The block is filled with a vehicle first, so that the later reply has something to clear.
    transport().reply(kLiveBuses, liveReply({vehicle("鼓楼", "约3分钟")}).dump());
    auto step = open(plan({ride("1路", 5)}));
    EXPECT_EQ(block(*step, 0)[0], "最近1辆车");
    transport().reply(kLiveBuses, reply.dump());
    step->refreshStationBusInfo();
    loop().runDue();
    EXPECT_EQ(block(*step, 0), kEmptyBlock);
  }
}

TEST_F(subViewPageTest, AFailureToastsAndKeepsWhatTheBlockShows) {
  transport().reply(kLiveBuses, liveReply({vehicle("鼓楼", "约3分钟")}).dump());
  auto step = open(threeRides());
  const auto shown = block(*step, 1);
  // With status 200 the body "[]" would clear the block, so keeping it shows that the 500 counts.
  // The "object" case is valid JSON but not the expected array.
  for (const auto& fault : {std::string("500"), std::string("garbage"), std::string("object"), std::string("down")}) {
    SCOPED_TRACE(fault);
    const std::size_t before = toasts().size();
    if (fault == "500") transport().reply(kLiveBuses, "[]", 500);
    if (fault == "garbage") transport().reply(kLiveBuses, "<html>busy</html>");
    if (fault == "object") transport().reply(kLiveBuses, R"({"RealtimeInfoList":[]})");
    if (fault == "down") transport().fail(kLiveBuses);
    step->refreshStationBusInfo();
    loop().runDue();
    EXPECT_EQ(block(*step, 1), shown);
    const auto all = toasts();
    // Only the toasts added in this round are compared. The plan has two bus rides, so each
    // refresh gives two.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
              (std::vector<std::string>{"网络连接不畅", "网络连接不畅"}))
        << "one toast per bus ride";
  }
}

TEST_F(subViewPageTest, ABlockWhoseRequestFailedBeforeAnyAnswerSaysSoNotThatThereAreNoBuses) {
  transport().fail(kLiveBuses);
  auto step = open(threeRides());
  const std::vector<std::string> unavailable{"实时公交获取失败", "--", "--", "--", "--"};
  EXPECT_EQ(block(*step, 1), unavailable);
  EXPECT_EQ(block(*step, 4), unavailable);
  EXPECT_EQ(block(*step, 2), kEmptyBlock) << "the subway ride is never asked";

  // An empty but successful answer has to replace the failure text, since the service has now said
  // that there are no buses.
  transport().reply(kLiveBuses, liveReply({}).dump());
  step->refreshStationBusInfo();
  loop().runDue();
  EXPECT_EQ(block(*step, 1), kEmptyBlock) << "the service's answer: no vehicles";
  transport().fail(kLiveBuses);
  step->refreshStationBusInfo();
  loop().runDue();
  EXPECT_EQ(block(*step, 1), kEmptyBlock) << "a later failure keeps the last answer";
}

TEST_F(subViewPageTest, RefreshesEveryStoredIntervalOrTenSeconds) {
  transport().reply(kLiveBuses, liveReply({}).dump());
  auto tenSeconds = open(plan({ride("1路", 5)}));
  // The first request goes out on opening and the next after 10 s, so there is one at 9.9 s and a
  // second at 10.1 s.
  advance(9.9);
  EXPECT_EQ(liveRequests().size(), 1u);
  advance(0.2);
  EXPECT_EQ(liveRequests().size(), 2u);
  // The first page has to go before the second opens, or its own refreshes would be counted too.
  tenSeconds->view()->removeFromSuperview();
  tenSeconds.reset();

  transport().clearRecord();
  // Stored before the page opens, so its timer starts with 5 s: requests at 0, 5, 10 and 15 s make
  // four.
  PublicMethod::setSetData("RefreshInterval", Json(5));
  auto fiveSeconds = open(plan({ride("1路", 5)}));
  advance(15.1);
  EXPECT_EQ(liveRequests().size(), 4u);
}

TEST_F(subViewPageTest, LetGoItAsksNoMoreAndDropsRepliesStillDue) {
  transport().replyAfter(kLiveBuses, 3, liveReply({vehicle("鼓楼", "约3分钟")}).dump());
  auto step = open(plan({ride("1路", 5)}));
  step->view()->removeFromSuperview();
  std::weak_ptr<subView> gone = step;
  // The reply is still 3 s away here. That the weak pointer then expires shows that neither the
  // timer nor the open request keeps the page alive.
  step->release();
  step.reset();
  EXPECT_TRUE(gone.expired());
  // Long enough for the pending reply and several refresh intervals, so a late toast or another
  // request would show.
  advance(30);
  EXPECT_EQ(liveRequests().size(), 1u);
  EXPECT_TRUE(toasts().empty());
}

TEST_F(subViewPageTest, RowsFollowTheStepsAndSkipEmptyWalks) {
  transport().reply(kLiveBuses, liveReply({}).dump());
  auto step = open(threeRides(), true);
  // The tab header takes another 40 from the height, leaving 464; without it the scroll view is
  // 504 high.
  EXPECT_EQ(step->scrollView()->frame().height(), 568 - 64 - 40);
  const auto texts = scrolledTexts(*step);
  // The heading joins the titles of the rides, subway included, and leaves out the walks.
  EXPECT_EQ(texts.front(), "1路→地铁1号线→2路");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "上车："), 3);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "途经：4站"), texts.end());

  // The same plan without the 0 m walk. If that walk took up any height, the destination would sit
  // lower in the first page than here.
  auto withoutEmptyWalk = open(plan({walk(120), ride("1路", 5, TransitStep::Kind::Bus, "鼓楼&北口=1/2", "新街口"),
                                     ride("地铁1号线", 4, TransitStep::Kind::Subway, "新街口", "南京站"),
                                     ride("2路", 3, TransitStep::Kind::Bus, "南京站", "夫子庙"), walk(80)}));
  EXPECT_EQ(topOf(*step, "目的地"), topOf(*withoutEmptyWalk, "目的地")) << "a walk of 0 m draws nothing";
  // The content ends 60 below the top of the destination row, so the scroll range follows the last
  // row.
  EXPECT_EQ(step->scrollView()->contentSize().height, topOf(*step, "目的地") + 60);
}

TEST_F(subViewPageTest, WithoutStepsOrWithoutAPlanOnlyTheEndsShowAndNothingIsAsked) {
  for (const auto& shown : {std::optional<mapkit::TransitPlan>(plan({})), std::optional<mapkit::TransitPlan>()}) {
    auto step = open(shown);
    // The first text is the heading, which is empty because there are no rides to join.
    EXPECT_EQ(scrolledTexts(*step), (std::vector<std::string>{"", "我的位置", "目的地"}));
    EXPECT_EQ(step->scrollView()->frame().height(), 568 - 64);
    // Passes more than two of the 10 s intervals, so a refresh without rides has to stay silent as
    // well.
    advance(25);
  }
  EXPECT_TRUE(liveRequests().empty());
}

}  // namespace
