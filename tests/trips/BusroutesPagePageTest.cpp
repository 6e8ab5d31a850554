#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BusroutesPage.h"
#include "CollapseClick.h"
#include "ConsoleRecorder.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "Tips.h"
#include "TripQuery.h"
#include "UiFixture.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/MapServiceCall.h"
#include "share/ShareOutbox.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/RadialMenu.h"
#include "ui/RadialMenuItem.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace {

// The asterisk stands for the query, so one scripted reply serves searches that differ in policy
// or ends.
constexpr const char* kTransit = "http://bus.test/map/transit/*";
constexpr Coordinate2D kFrom{.latitude = 32.04, .longitude = 118.78};
// Differs from kFrom in both latitude and longitude, so swapped ends or swapped axes show in the
// request.
constexpr Coordinate2D kTo{.latitude = 32.06, .longitude = 118.80};

// A plan riding the named lines, each for `stops` stops, after a walk.
Json planRiding(const std::vector<std::string>& lines, int stops = 3) {
  Json steps = Json::array();
  // The walk comes first and has type 2, the rides below have type 0. Locations are written
  // longitude first, unlike the fields of Coordinate2D.
  steps.push_back({{"type", 2}, {"distance", 150}, {"instruction", "步行"},
                   {"entrance", {{"title", ""}, {"location", {118.78, 32.04}}}},
                   {"exit", {{"title", "鼓楼"}, {"location", {118.781, 32.041}}}},
                   {"points", Json::array({{118.78, 32.04}, {118.781, 32.041}})}});
  for (const auto& line : lines) {
    steps.push_back({{"type", 0}, {"line", {{"title", line}, {"uid", "m" + line}, {"stops", stops}}},
                     {"distance", 2000}, {"instruction", "乘坐" + line},
                     {"entrance", {{"title", "鼓楼"}, {"location", {118.781, 32.041}}}},
                     {"exit", {{"title", "新街口"}, {"location", {118.80, 32.06}}}},
                     {"points", Json::array({{118.781, 32.041}, {118.80, 32.06}})}});
  }
  // The total of 4150 is fixed and does not grow with the number of lines; the sharing test
  // expects it as 4.15公里.
  return {{"distance", 4150}, {"duration", {{"days", 0}, {"hours", 0}, {"minutes", 25}}},
          {"starting", {118.78, 32.04}}, {"terminal", {118.80, 32.06}}, {"steps", steps}};
}

// The plans of a policy: as many plans as the policy's number less 2, each
// riding a line named after the policy, so a row tells which search it answers.
std::string plansForPolicyOf(const std::string& url) {
  // "policy=" has seven characters, so the number starts 7 past the match, and stoi stops at the
  // first character that is no digit.
  const int policy = std::stoi(url.substr(url.find("policy=") + 7));
  Json plans = Json::array();
  // Policy 5 gives three plans with the lines P5-0, P5-1 and P5-2; policy 3 gives P3-0 alone.
  for (int i = 0; i < policy - 2; ++i) plans.push_back(planRiding({"P" + std::to_string(policy) + "-" + std::to_string(i)}));
  return Json{{"plans", plans}}.dump();
}

// Inside this namespace the name hides the global readFile of the test support. Binary mode keeps
// the bytes of a screenshot as they are, and a file that cannot be opened reads as empty.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The pages the plan list opens, as stand-ins: only their links matter.
class PlanDetailStandIn : public ui::ViewController {};
class PlanFeedbackStandIn : public ui::ViewController {};

// Keeps the page opened last in `page`, which the helpers use without a check, so a test asserts
// open() first.
class BusroutesPagePageTest : public UiFixture {
 protected:
  BusroutesPagePageTest() {
    useConfig(Json{{"SERVERURL", kServer}, {"ADServiceURL", kAdServer}, {"AppName", "Zuvivudo"},
                   {"ChooseCity", "南京市"}});
    mapkit::CityMapStore::shared().configure(kServer, "南京市");
    ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
    PageRegistry::resetShared();
    // The catalogue goes in first so that the two registrations below take the place of its
    // entries, while other pages, such as the tips, stay real.
    PageCatalogue::registerAll(PageRegistry::shared());
    PageRegistry::shared().add<BusroutesPageDetailLink>([this](const BusroutesPageDetailLink& link) -> PageRegistry::Page {
      detailsOpened.push_back(link);
      return std::make_shared<PlanDetailStandIn>();
    });
    PageRegistry::shared().add<TravellingRouteTableViewLink>(
        [this](const TravellingRouteTableViewLink& link) -> PageRegistry::Page {
          feedbackOpened.push_back(link);
          return std::make_shared<PlanFeedbackStandIn>();
        });
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    show(navigation);
  }
  // The registered functions capture this fixture, so the shared registry is emptied before the
  // fixture is gone.
  ~BusroutesPagePageTest() override {
    navigation.reset();
    PageRegistry::resetShared();
    ui::Image::setSearchPath("");
  }

  std::shared_ptr<BusroutesPage> open(std::optional<Coordinate2D> from = kFrom, std::optional<Coordinate2D> to = kTo) {
    // An end passed as nullopt still has its name in the link, which is how a test gets a trip
    // with an end not set.
    PageRegistry::shared().push(
        BusroutesPageLink{.BeginPoint = from, .BeginPointName = "我的位置", .OverPoint = to, .OverPointName = "鼓楼"},
        navigation.get());
    loop().runDue();
    // Becomes null when the top page is of another class, and then ASSERT_TRUE(open()) stops the
    // test.
    page = std::dynamic_pointer_cast<BusroutesPage>(navigation->topViewController());
    return page;
  }
  void tapTab(const std::string& title) {
    ASSERT_TRUE(driver.tapText(title)) << driver.lastError();
  }
  // A tab tap seen before the loop turns, so before any answer can come.
  void pressTab(const std::string& title) {
    // Calls the button's handler directly, so an overlay lying over the tabs cannot catch the
    // press. A title that matches no tab does nothing.
    for (const auto& tab : BusroutesPage::kTabs)
      if (title == tab.title) page->tabBtnPressed(*page->view()->viewWithTagAs<ui::Button>(tab.tag));
  }
  int rows() const { return page->table()->numberOfRows(0); }
  // The line chain of a shown row.
  std::string chainOfRow(int row) {
    auto cell = page->table()->cellForRow(ui::IndexPath::forRow(row, 0));
    auto chain = cell ? cell->viewWithTagAs<ui::Label>(1) : nullptr;
    return chain ? chain->text() : "<none>";
  }
  int overlays() const {
    int count = 0;
    // Counts the page's direct children, each match adding one, so overlays stacked on each other
    // are noticed and not just their presence.
    for (const auto& child : page->view()->subviews()) count += child->tag() == ProgressHud::kTag;
    return count;
  }
  std::vector<std::string> transitUrls() { return transport().requestedUrlsContaining("map/transit/"); }
  static std::string degrees(double value) { return mapkit::MapServiceCall::degrees(value); }
  bool toasted(const std::string& text) const {
    // Any toast in the application's list will do, not just the latest.
    for (const auto& toast : ui::Application::shared().toasts())
      if (toast.text == text) return true;
    return false;
  }
  bool chooseMenuItem(int index) {
    auto menu = page->view()->viewWithTagAs<ui::RadialMenu>(0);
    // A radial menu among the page's direct children overrides the lookup by tag, and the last
    // such child wins.
    for (const auto& child : page->view()->subviews())
      if (auto found = std::dynamic_pointer_cast<ui::RadialMenu>(child)) menu = found;
    if (!menu) return false;
    menu->startButtonTapped();
    // The menu needs its animation time after opening and again after the choice, so the clock is
    // moved on both times.
    advance(menu->animationDuration());
    menu->itemTapped(*menu->menuItems()[static_cast<std::size_t>(index)]);
    advance(menu->animationDuration());
    return true;
  }
  std::vector<std::string> outbox() const {
    std::vector<std::string> files;
    // A missing folder means nothing was shared; iterating over it would throw.
    if (!std::filesystem::exists(share::ShareOutbox::folder())) return files;
    // The order of directory entries is unspecified, so tests look at the first file only after
    // checking that there is just one.
    for (const auto& file : std::filesystem::directory_iterator(share::ShareOutbox::folder()))
      files.push_back(readFile(file.path()));
    return files;
  }

  std::shared_ptr<ui::NavigationController> navigation;
  std::shared_ptr<BusroutesPage> page;
  std::vector<BusroutesPageDetailLink> detailsOpened;
  std::vector<TravellingRouteTableViewLink> feedbackOpened;
};

TEST_F(BusroutesPagePageTest, TheFirstSearchAsksTheQuickestPlansUnderTheOverlayAndListsThem) {
  // The delay of 0.5 keeps the search running after open(), which leaves time to see the overlay;
  // advancing by 0.6 then brings the answer.
  transport().replyAfter(kTransit, 0.5, Json{{"plans", {planRiding({"1路", "2路"}, 5), planRiding({"3路"})}}}.dump());
  ConsoleRecorder console;
  ASSERT_TRUE(open());
  EXPECT_EQ(page->title(), "我的位置 -> 鼓楼");
  EXPECT_EQ(page->sortType(), "subway");
  ASSERT_EQ(transitUrls().size(), 1u);
  const std::string url = transitUrls()[0];
  EXPECT_NE(url.find("policy=3"), std::string::npos) << url;
  EXPECT_NE(url.find("fromlat=" + degrees(32.04) + "&fromlon=" + degrees(118.78)), std::string::npos) << url;
  EXPECT_NE(url.find("tolat=" + degrees(32.06) + "&tolon=" + degrees(118.80)), std::string::npos) << url;
  // The configured city 南京市 as percent-encoded UTF-8, three bytes to a character.
  EXPECT_NE(url.find("city=%E5%8D%97%E4%BA%AC%E5%B8%82"), std::string::npos) << url;
  EXPECT_EQ(overlays(), 1);
  EXPECT_NE(console.text().find("bus检索发送成功"), std::string::npos);

  advance(0.6);
  EXPECT_EQ(overlays(), 0);
  EXPECT_TRUE(driver.isTextShown("请注意线路运营时刻")) << "the overlay's box lay over it while the search ran";
  ASSERT_EQ(rows(), 2);
  // Only rides enter the chain: the walk that begins the plan leaves no trace in it.
  EXPECT_EQ(chainOfRow(0), "1路→2路");
  EXPECT_EQ(chainOfRow(1), "3路");
  EXPECT_TRUE(page->myCollapseClick()->isHidden());
  EXPECT_TRUE(page->myCollapseClick()->dataArray().empty()) << "the accordion is never filled";
}

TEST_F(BusroutesPagePageTest, EachTabMovesTheFocusBarEmptiesTheListAndListsItsPolicysPlans) {
  transport().replyWith(kTransit, plansForPolicyOf);
  ASSERT_TRUE(open());
  advance(0.1);
  ASSERT_EQ(rows(), 1);
  struct Case {
    const char* tab;
    double barX;
    const char* sortType;
    const char* policy;
    int plans;
  };
  // The plan counts follow from the policies, 4 - 2 = 2, 5 - 2 = 3 and 3 - 2 = 1, so a list from
  // the wrong search has the wrong length. The last case returns to the tab the page opened on.
  const Case cases[] = {{"少换乘", 110, "nonstop", "policy=4", 2},
                        {"少步行", 210, "shortWalk", "policy=5", 3},
                        {"较快捷", 10, "subway", "policy=3", 1}};
  for (const auto& c : cases) {
    pressTab(c.tab);
    EXPECT_DOUBLE_EQ(page->view()->viewWithTag(BusroutesPage::kFocusBarTag)->frame().x(), c.barX) << c.tab;
    EXPECT_EQ(page->sortType(), c.sortType);
    // Read before the clock moves, so the answer cannot have refilled the list yet.
    EXPECT_EQ(rows(), 0) << "emptied at once";
    EXPECT_NE(transitUrls().back().find(c.policy), std::string::npos) << transitUrls().back();
    advance(0.1);
    ASSERT_EQ(rows(), c.plans) << c.tab;
    // Character 7 of "policy=4" is the digit, which makes the expected line P4-0.
    EXPECT_EQ(chainOfRow(0), std::string("P") + c.policy[7] + "-0");
  }
}

TEST_F(BusroutesPagePageTest, TappingTheCurrentTabSearchesAgainWithTheSamePolicy) {
  transport().replyWith(kTransit, plansForPolicyOf);
  ASSERT_TRUE(open());
  advance(0.1);
  pressTab("较快捷");
  // The list is emptied even though the tab has not changed.
  EXPECT_EQ(rows(), 0);
  advance(0.1);
  // One request from opening and one from the press, with the same address.
  ASSERT_EQ(transitUrls().size(), 2u);
  EXPECT_EQ(transitUrls()[0], transitUrls()[1]);
  EXPECT_EQ(rows(), 1);
}

TEST_F(BusroutesPagePageTest, QuickTabTapsLeaveOneOverlayThatTheLastAnswerTakesAway) {
  // All three searches, the opening one and the two presses, are started before the clock moves,
  // so none is answered while another is begun.
  transport().replyAfter(kTransit, 1, R"({"plans": []})");
  ASSERT_TRUE(open());
  // The overlay holds the finger while a search runs: these are taps seen
  // before it came up.
  pressTab("少换乘");
  pressTab("少步行");
  EXPECT_EQ(overlays(), 1) << "the kit answers only the newest search";
  // Passes the one-second delay of all three searches; an overlay kept per search would be left
  // behind here.
  advance(1.5);
  EXPECT_EQ(overlays(), 0);
  EXPECT_EQ(page->sortType(), "shortWalk");
}

TEST_F(BusroutesPagePageTest, EndsTooCloseToastAndListNothing) {
  transport().reply(kTransit, R"({"status": 6})");
  // Both ends are the same point, and the scripted answer is status 6. Status 5 in the next test
  // gives a note without a toast.
  ASSERT_TRUE(open(kFrom, kFrom));
  advance(0.1);
  EXPECT_TRUE(toasted("距离太近！"));
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(overlays(), 0);
}

TEST_F(BusroutesPagePageTest, AnEmptyListSaysWhetherTheSearchFailedOrFoundNoJourney) {
  struct Case {
    const char* name;
    std::function<void(net::FakeTransport&)> reply;
    const char* note;
    bool toasts;
  };
  // The first two are answers that hold no journey and only show the note. The other three count
  // as failures and toast as well; the garbage lacks its closing brace, so it is not valid JSON.
  const Case cases[] = {
      {"no plans", [](net::FakeTransport& t) { t.reply(kTransit, R"({"plans": []})"); }, "未找到合适的换乘方案", false},
      {"no journey", [](net::FakeTransport& t) { t.reply(kTransit, R"({"status": 5})"); }, "未找到合适的换乘方案",
       false},
      {"server error", [](net::FakeTransport& t) { t.reply(kTransit, "oops", 500, "text/plain"); }, "网络连接不畅",
       true},
      {"garbage", [](net::FakeTransport& t) { t.reply(kTransit, R"({"plans": 7)"); }, "网络连接不畅", true},
      {"no network", [](net::FakeTransport& t) { t.fail(kTransit); }, "网络连接不畅", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before open(), which sends the first search, and replaces the reply left by the
    // round before.
    c.reply(transport());
    // The application is shared by the five rounds, so toasts are counted as a difference.
    const auto toastsBefore = ui::Application::shared().toasts().size();
    ASSERT_TRUE(open());
    advance(0.1);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(overlays(), 0);
    EXPECT_TRUE(driver.isTextShown(c.note));
    EXPECT_EQ(page->emptyNote()->text(), c.note);
    EXPECT_EQ(ui::Application::shared().toasts().size(), toastsBefore + (c.toasts ? 1 : 0));

    // A new search takes the word away, and plans found take its place.
    transport().replyAfter(kTransit, 0.5, Json{{"plans", {planRiding({"9路"})}}}.dump());
    // A real tap this time, which works because the overlay has gone. The delayed reply leaves a
    // moment in which the search runs and the note must be hidden.
    tapTab("少换乘");
    EXPECT_TRUE(page->emptyNote()->isHidden()) << "nothing is said while the search runs";
    advance(0.6);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(page->emptyNote()->isHidden());
    // The next round pushes its own page onto the bare root.
    navigation->popViewController(false);
    loop().runDue();
  }
}

TEST_F(BusroutesPagePageTest, AFailedSearchKeepsThePlansShown) {
  ASSERT_TRUE(open());
  transport().reply(kTransit, Json{{"plans", {planRiding({"9路"})}}}.dump());
  // Swaps the ends and searches again, so the request now starts at latitude 32.06, that of kTo.
  page->changeForward();
  advance(0.1);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(page->beginPointName(), "鼓楼");
  EXPECT_EQ(page->title(), "我的位置 -> 鼓楼") << "the title stays";
  EXPECT_NE(transitUrls().back().find("fromlat=" + degrees(32.06)), std::string::npos);

  transport().reply(kTransit, "oops", 500, "text/plain");
  // Starts a search without a tab press, which would empty the list first; the row from the
  // earlier answer is therefore still there when this one fails.
  page->getCountiesFromUrlByProvinceId();
  advance(0.1);
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(chainOfRow(0), "9路");
  EXPECT_TRUE(toasted("网络连接不畅"));
  EXPECT_TRUE(page->emptyNote()->isHidden()) << "the plans shown are not called missing";
}

TEST_F(BusroutesPagePageTest, AnEndNotSetSendsNothing) {
  ConsoleRecorder console;
  // The start has a name but no coordinate. The page still opens, logs the failure and puts up no
  // overlay that no answer would remove.
  ASSERT_TRUE(open(std::nullopt, kTo));
  EXPECT_TRUE(transitUrls().empty());
  EXPECT_EQ(overlays(), 0);
  EXPECT_NE(console.text().find("bus检索发送失败"), std::string::npos);
}

TEST_F(BusroutesPagePageTest, TripEndsReachTheSearchAsTheirDoublesWrittenOnce) {
  transport().reply(kTransit, R"({"plans": []})");
  TripPointRecord picked;
  picked.fill("", "鼓楼", "", "118.780123", "32.061234");
  // More digits than the request carries: 32.0412345678901 is sent as 32.041235, rounded to six
  // decimals.
  const Coordinate2D position{.latitude = 32.0412345678901, .longitude = 118.7812345678901};
  // The start has an empty record and so takes the position, while the destination takes the
  // coordinates from its record's texts.
  const TripQuery::Outcome outcome = TripQuery::decide({"我的位置", "鼓楼", TripPointRecord(), picked, position});
  // Null for any other outcome, so the assertion below also proves that the query led to a plan
  // search.
  const auto* plan = std::get_if<TripQuery::Plan>(&outcome);
  ASSERT_TRUE(plan);
  PageRegistry::shared().push(plan->link, navigation.get());
  loop().runDue();
  ASSERT_EQ(transitUrls().size(), 1u);
  const std::string url = transitUrls()[0];
  EXPECT_NE(url.find("fromlat=32.041235&fromlon=118.781235"), std::string::npos) << url;
  EXPECT_NE(url.find("tolat=32.061234&tolon=118.780123"), std::string::npos) << url;
}

TEST_F(BusroutesPagePageTest, ARowOpensTheDetailPagerOnEveryPlanAtThatRow) {
  transport().reply(kTransit, Json{{"plans", {planRiding({"1路"}), planRiding({"2路"}), planRiding({"3路"})}}}.dump());
  ASSERT_TRUE(open());
  advance(0.1);
  ASSERT_TRUE(driver.selectRow(0, 1)) << driver.lastError();
  advance(0.5);
  ASSERT_EQ(detailsOpened.size(), 1u);
  const auto& link = detailsOpened[0];
  ASSERT_EQ(link.itemDict.size(), 3u);
  // Compares a plan other than the tapped one, to show that the whole list is handed over and not
  // just the chosen row.
  EXPECT_EQ(link.itemDict[2], page->itemDict()[2]);
  EXPECT_EQ(link.beginPointName, "我的位置");
  EXPECT_EQ(link.overPointName, "鼓楼");
  EXPECT_EQ(link.currentIndex, 1);
  // The row is deselected by the time the detail page is open.
  EXPECT_FALSE(page->table()->indexPathForSelectedRow());

  navigation->popViewController(false);
  loop().runDue();
  EXPECT_EQ(rows(), 3) << "coming back shows the same list";
  EXPECT_EQ(transitUrls().size(), 1u) << "without a new search";
}

TEST_F(BusroutesPagePageTest, TheMenuSharesThePlansOrOpensFeedbackAboutThisTrip) {
  transport().reply(kTransit, Json{{"plans", {planRiding({"1路"})}}}.dump());
  ASSERT_TRUE(open());
  advance(0.1);
  ASSERT_TRUE(chooseMenuItem(1));
  ASSERT_EQ(feedbackOpened.size(), 1u);
  EXPECT_EQ(feedbackOpened[0].Text, "#对我的位置到鼓楼的意见#:");
  // The feedback page has to leave first, because the menu belongs to the page underneath.
  navigation->popViewController(false);
  loop().runDue();

  ASSERT_TRUE(chooseMenuItem(0));
  EXPECT_TRUE(driver.isAlertShown("选择分享方式"));
  ASSERT_TRUE(driver.pressAlertButton("文字分享")) << driver.lastError();
  ASSERT_TRUE(driver.pressAlertButton("微信好友")) << driver.lastError();
  const auto files = outbox();
  ASSERT_EQ(files.size(), 1u);
  // The numbers come from planRiding's defaults: 3 stops, a walk of 150 metres and 4150 metres in
  // all, written as 4.15.
  EXPECT_NE(files[0].find("我的位置->鼓楼的导乘方案：方案1:1路，乘坐公交车3站，步行150米，总长4.15公里。"), std::string::npos)
      << files[0];
}

TEST_F(BusroutesPagePageTest, SharingNoPlansSendsTheHeadingAloneAndCancellingSendsNothing) {
  transport().reply(kTransit, R"({"plans": []})");
  ASSERT_TRUE(open());
  advance(0.1);
  page->goShare();
  ASSERT_TRUE(driver.pressAlertButton("取消")) << driver.lastError();
  // An empty outbox here also means that the single file found below comes from the second share.
  EXPECT_TRUE(outbox().empty());

  EXPECT_EQ(page->shareText(), "我的位置->鼓楼的导乘方案：");
  page->goShare();
  ASSERT_TRUE(driver.pressAlertButton("截图分享")) << driver.lastError();
  ASSERT_TRUE(driver.pressAlertButton("微信好友")) << driver.lastError();
  const auto files = outbox();
  ASSERT_EQ(files.size(), 1u);
  // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(files[0].substr(1, 3), "PNG") << "a screenshot, no text";
}

TEST_F(BusroutesPagePageTest, AnAnswerWhileCoveredIsNotHeardAndLeavesNoOverlayBehind) {
  transport().replyAfter(kTransit, 1, Json{{"plans", {planRiding({"1路"})}}}.dump());
  ASSERT_TRUE(open());
  // Covers the page while its search still waits for the answer, which is due after one second.
  page->goTips();
  loop().runDue();
  auto tips = std::dynamic_pointer_cast<Tips>(navigation->topViewController());
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->tipstype(), "tipsroudplan");
  // The answer falls due while the tips page is on top. On return the list is still empty, and the
  // overlay is gone although no answer was taken.
  advance(1.5);
  navigation->popViewController(false);
  loop().runDue();
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(overlays(), 0);
}

TEST_F(BusroutesPagePageTest, TheAccordionsAnswersAndTheBars) {
  transport().reply(kTransit, Json{{"plans", {planRiding({"1路"}), planRiding({"2路"})}}}.dump());
  ASSERT_TRUE(open());
  advance(0.1);
  auto home = std::dynamic_pointer_cast<ui::Button>(page->navigationItem().rightBarButtonItem()->customView());
  ASSERT_TRUE(home);
  EXPECT_EQ(home->image().name(), "iconhome");

  EXPECT_EQ(page->numberOfCellsForCollapseClick(), 2);
  // The row count comes from the two plans found, but the title finds no stops, walks or length in
  // them and falls back to zeros.
  EXPECT_EQ(page->titleForCollapseClickAtIndex(0), "  0站/步行0米/公里") << "a kit plan is no accordion record";
  // One plan with two walks, one distance a number and one a text; both are added, 40 + 60 = 100.
  page->walkArray() = Json::array({Json::array({{{"distance", 40}}, {{"distance", "60"}}})});
  EXPECT_EQ(page->titleForCollapseClickAtIndex(0), "  0站/步行100米/公里");
  // An index past the end gives an empty title instead of failing.
  EXPECT_EQ(page->titleForCollapseClickAtIndex(5), "");
  EXPECT_TRUE(page->viewForCollapseClickContentViewAtIndex(0));
  EXPECT_EQ(page->colorForTitleLabelAtIndex(0), ui::Color::blackColor());
  EXPECT_EQ(page->colorForTitleArrowAtIndex(0), ui::Color::white(0, 0.25));
  ASSERT_TRUE(page->colorForCollapseClickTitleViewAtIndex(0));
  EXPECT_TRUE(page->colorForCollapseClickTitleViewAtIndex(0)->isEmpty());

  ConsoleRecorder console;
  page->didClickCollapseClickCellAtIndex(1, true);
  EXPECT_NE(console.text().find("1 and it's open:YES"), std::string::npos);
  // The opened index is stored as the text "1", not as a number.
  EXPECT_EQ(PublicMethod::getObjectForKey("openInDex"), Value(Json("1")));
}

}  // namespace
