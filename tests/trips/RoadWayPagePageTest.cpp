/*
 * Drives the trip page by taps, typing, hand-backs and notifications, and checks what it shows,
 * stores, requests and opens. Each end of a trip has a visible text and a separate point record,
 * and much of the behaviour lies in when the two agree. The fixture puts a navigation stack in the
 * window and lets a stub stand in for the plan list, the plan detail and the map picker. A test
 * assigns the opened page to the page member before it uses the helpers that read it, and moves
 * time on with advance() for position fixes and delayed replies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BusCompletionListView.h"
#include "ChoosePointByListPage.h"
#include "FavouritesAndHistories.h"
#include "PageCatalogue.h"
#include "PageLinkPrinter.h"
#include "PageRegistry.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "RoadWayPage.h"
#include "SearchResult.h"
#include "StoreKeys.h"
#include "Timer.h"
#include "TripQuery.h"
#include "TripStationEntry.h"
#include "UiFixture.h"
#include "UnmarkedWaits.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/DeviceLocation.h"
#include "scanner/ScannerScreen.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TextField.h"
#include "voice/RecognizerClient.h"
#include "voice/RecognizerDialog.h"

namespace {

using End = TripEnds::End;

// The city in the address must be the percent-encoded name that the fixture configures, or no
// reply would match; the star takes any keyword.
constexpr const char* kSuggestions = "http://map.test/map/suggestion/?city=%E5%8D%97%E4%BA%AC%E5%B8%82&keyword=*";

// A page the trip page opens by link: it keeps the link.
class TripTargetPage : public ui::ViewController {
 public:
  // Inside the parentheses link means the parameter, which hides the member of the same name, so
  // the parameter is moved into the member.
  explicit TripTargetPage(PageLink link) : link(std::move(link)) {}
  PageLink link;
};

std::string suggestionReply(const std::vector<std::string>& names) {
  Json points = Json::array();
  // Names and points are parallel lists matched by index. Each point lies 0.01 degrees further
  // east, so the second name is at 118.79, the value the tests expect after choosing the second
  // row.
  for (std::size_t index = 0; index < names.size(); ++index)
    points.push_back({118.78 + 0.01 * static_cast<double>(index), 32.04});
  return Json{{"keyList", names}, {"ptList", points}}.dump();
}

class RoadWayPagePageTest : public UiFixture {
 protected:
  RoadWayPagePageTest() {
    useConfig(Json{{"SERVERURL", kServer}, {"ADServiceURL", kAdServer}, {"ChooseCity", "南京市"}});
    // The map kit gets a host of its own, so its suggestion and place requests cannot match a
    // reply set for the bus service.
    mapkit::CityMapStore::shared().configure("http://map.test/", "南京市");
    ui::Application::shared().launch(nullptr);
    // The shared registry is emptied before the stubs go in, so that no page registered elsewhere
    // answers for these names.
    PageRegistry::resetShared();
    voice::RecognizerClient::resetShared();
    // Only these three names are stubbed. The point search and the favourites list open as real
    // pages, and tests cast the top page to their types.
    for (const char* name : {"BusroutesPage", "BusroutesPageDetail", "ChoosePointPage"})
      PageRegistry::shared().add(name, [](const PageLink& link) { return std::make_shared<TripTargetPage>(link); });
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
  }
  // The registry and the recognizer client outlive the fixture, so both are reset again to keep
  // the stubs out of later tests.
  ~RoadWayPagePageTest() override {
    PageRegistry::resetShared();
    voice::RecognizerClient::resetShared();
  }

  // Returns the page without storing it: the caller assigns it to the member. Work already due is
  // run first, so the page has settled when the caller sees it.
  std::shared_ptr<RoadWayPage> open() {
    auto page = std::dynamic_pointer_cast<RoadWayPage>(RoadWayPage::make(RoadWayPageLink{}));
    navigation->pushViewController(page, false);
    loop().runDue();
    return page;
  }
  // Opens the page where the device is known to be.
  std::shared_ptr<RoadWayPage> openLocated() {
    // The device is placed before the page opens, and the half second afterwards lets the fix
    // arrive. Queries from the own position depend on that fix.
    mapkit::DeviceLocation::shared().moveTo({32.05, 118.79});
    auto page = open();
    advance(0.5);
    return page;
  }
  // Gives null when the tag belongs to a view that is no text field, so a wrong tag fails at the
  // first use.
  std::shared_ptr<ui::TextField> field(int tag) {
    return std::dynamic_pointer_cast<ui::TextField>(page->view()->viewWithTag(tag));
  }
  std::shared_ptr<ui::View> star(int tag) { return page->view()->viewWithTag(tag); }
  // A failed ASSERT leaves only this helper, not the test that called it; the test runs on with
  // the failure recorded.
  void press(int tag) { ASSERT_TRUE(driver.tapTag(tag)) << driver.lastError(); }
  // A finger on the centre of the tagged view: whatever lies over it takes the tap.
  void touch(int tag) {
    auto target = page->view()->viewWithTag(tag);
    ASSERT_TRUE(target);
    const ui::Rect frame = target->frame();
    // A frame is measured in the superview's coordinates, so the superview, not the target itself,
    // converts the centre to the window.
    ASSERT_TRUE(driver.tapAt(target->superview()->convertToWindow(frame.center()))) << driver.lastError();
  }
  // The point search page on top: the end it is for and its text.
  std::optional<std::pair<int, std::string>> pointSearch() const {
    auto search = std::dynamic_pointer_cast<SearchResult>(navigation->topViewController());
    // With any other page on top the result is empty, so comparing it with an expected pair fails
    // cleanly.
    if (!search) return std::nullopt;
    return std::pair<int, std::string>{search->numuber(), search->StationName()};
  }
  std::optional<BusroutesPageLink> pushedPlanList() const {
    auto top = std::dynamic_pointer_cast<TripTargetPage>(navigation->topViewController());
    // The link is a variant; its kind is tested first because std::get throws on another kind.
    if (!top || !std::holds_alternative<BusroutesPageLink>(top->link)) return std::nullopt;
    return std::get<BusroutesPageLink>(top->link);
  }
  // Types into a field as the rider does, after emptying it.
  void type(int tag, const std::string& text) {
    // Typing adds to what the field holds, so it is emptied first. Tests that want to extend a
    // text call the driver directly.
    field(tag)->setText("");
    ASSERT_TRUE(driver.typeText(tag, text)) << driver.lastError();
  }
  // Fills both ends with stations, as the point search hands them back.
  void chooseStations(const std::string& startName, const std::string& endName) {
    // The ids are fixed at 101 and 202 whatever the names are, and both records carry the same
    // position, 32.041 and 118.781. Tests that compare coordinates rely on that.
    page->setPoiToField(End::Start, tripStationRecord("101", startName));
    page->setPoiToField(End::Stop, tripStationRecord("202", endName));
  }
  static std::string serviceUrl(const std::string& operationAndQuery) {
    return std::string(kServer) + "BusService/" + operationAndQuery;
  }
  std::string lastToast() const {
    const auto& toasts = ui::Application::shared().toasts();
    // With no toast yet the answer is an empty text, so back() is never called on an empty list.
    return toasts.empty() ? std::string() : toasts.back().text;
  }
  void chooseInSheet(int sheetButton, const std::string& title) {
    press(sheetButton);
    ASSERT_TRUE(driver.pressAlertButton(title)) << driver.lastError();
    // Gives the sheet time to close and the chosen action time to finish before the test looks at
    // the page.
    advance(1);
  }

  std::shared_ptr<ui::NavigationController> navigation;
  std::shared_ptr<RoadWayPage> page;
};

TEST_F(RoadWayPagePageTest, TheHomeEntryLinkOpensThePageWithTheOwnPositionAsStart) {
  // Here the real catalogue is registered, so the page is made from its link by way of the
  // registry and not by RoadWayPage::make directly.
  PageCatalogue::registerAll(PageRegistry::shared());
  auto made = std::dynamic_pointer_cast<RoadWayPage>(PageRegistry::shared().make(RoadWayPageLink{}));
  ASSERT_TRUE(made);
  page = made;
  navigation->pushViewController(page, false);
  loop().runDue();
  EXPECT_EQ(page->title(), "导乘");
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "我的位置");
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "");
  EXPECT_EQ(field(RoadWayPage::kEndField)->placeholder(), "左侧图标选点");
  // The own position is only a text in the field; the record behind it stays empty, and with no
  // station there is nothing to star.
  EXPECT_TRUE(page->sartPointDict().json().empty());
  EXPECT_TRUE(star(RoadWayPage::kStartStar)->isHidden());
  EXPECT_TRUE(star(RoadWayPage::kEndStar)->isHidden());
  EXPECT_FALSE(page->tabStrip()->isHidden());
}

// --- The query ---

TEST_F(RoadWayPagePageTest, EveryRefusalToastsAndChangesNothing) {
  struct Case {
    const char* name;
    std::string start;
    std::string end;
    bool stations;
    bool located;
    const char* toast;
  };
  // The rows also fix the order of the checks: with both ends blank the start is reported. Equal
  // ends are judged by name, since the two points called 鼓楼 have the different ids 101 and 202.
  const Case cases[] = {
      {"blank start", " \t ", "", false, true, TripQuery::kNoStart},
      {"chosen start, blank end", "鼓楼", "  ", true, true, TripQuery::kNoEnd},
      {"own position twice", "我的位置", "我的位置", false, true, TripQuery::kSameEnds},
      {"two points of one name", "鼓楼", "鼓楼", true, true, TripQuery::kSameEnds},
      {"own position unknown", "我的位置", "新街口", true, false, TripQuery::kNoPosition},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier rows have already placed the device, so its position must be forgotten before the
    // page opens for the row that needs it unknown.
    if (!c.located) mapkit::DeviceLocation::resetShared();
    page = c.located ? openLocated() : open();
    if (c.stations) chooseStations(c.start, c.end);
    // Setting the text directly comes after the stations are chosen, so a blank end can be tried
    // while its record is still filled. In the last row the start has a record too, yet the text
    // 我的位置 makes the query ask for the device's position.
    field(RoadWayPage::kStartField)->setText(c.start);
    field(RoadWayPage::kEndField)->setText(c.end);
    const Json start = page->sartPointDict().json();
    press(RoadWayPage::kQueryButton);
    EXPECT_EQ(lastToast(), c.toast);
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_FALSE(pointSearch());
    EXPECT_TRUE(FavouritesAndHistories::getRoadWayHistory().empty());
    // A refusal must leave record, text, history and the top page alone, so that the rider can
    // correct the entry and query again.
    EXPECT_EQ(page->sartPointDict().json(), start);
    EXPECT_EQ(field(RoadWayPage::kStartField)->text(), c.start);
    navigation->popToRootViewController(false);
  }
}

TEST_F(RoadWayPagePageTest, ATextThatNamesNoPointOpensThePointSearchForItsEnd) {
  page = openLocated();
  // The blanks around the name are trimmed before the search opens. In the pair below, 1 stands
  // for the start and 2 for the end.
  type(RoadWayPage::kStartField, "  鼓楼 ");
  press(RoadWayPage::kQueryButton);
  // The start first, even with the end empty.
  EXPECT_EQ(pointSearch(), (std::pair<int, std::string>{1, "鼓楼"}));
  navigation->popViewController(false);

  // A chosen start edited by one character names no point any more.
  chooseStations("鼓楼", "新街口");
  ASSERT_TRUE(driver.typeText(RoadWayPage::kStartField, "站"));
  EXPECT_FALSE(page->sartPointDict().hasPoint());
  type(RoadWayPage::kEndField, "夫子庙");
  // The start gets its point back, leaving the end as the only one unresolved. Otherwise the
  // start's search would open first again.
  page->setPoiToField(End::Start, tripStationRecord("101", "鼓楼"));
  press(RoadWayPage::kQueryButton);
  EXPECT_EQ(pointSearch(), (std::pair<int, std::string>{2, "夫子庙"}));

  // The point search hands its station back and closes.
  navigation->popViewController(false);
  page->setPoiToField(End::Stop, tripStationRecord("303", "夫子庙"));
  press(RoadWayPage::kQueryButton);
  ASSERT_TRUE(pushedPlanList());
  EXPECT_EQ(pushedPlanList()->OverPointName, "夫子庙");
}

TEST_F(RoadWayPagePageTest, AQueryBetweenTwoNamedPointsWritesTheHistoryEachTime) {
  page = openLocated();
  chooseStations("鼓楼", "新街口");
  // The second round repeats the same query on purpose: equal entries are not merged, so the
  // history grows to 2.
  for (int search = 1; search <= 2; ++search) {
    press(RoadWayPage::kQueryButton);
    auto plan = pushedPlanList();
    ASSERT_TRUE(plan);
    // Both test stations share one position, and the plan list still opens because their names
    // differ.
    EXPECT_EQ(*plan, (BusroutesPageLink{.BeginPoint = Coordinate2D{.latitude = 32.041, .longitude = 118.781},
                                        .BeginPointName = "鼓楼",
                                        .OverPoint = Coordinate2D{.latitude = 32.041, .longitude = 118.781},
                                        .OverPointName = "新街口"}));
    navigation->popViewController(false);
    const auto history = FavouritesAndHistories::getRoadWayHistory();
    ASSERT_EQ(history.size(), static_cast<std::size_t>(search));
    EXPECT_EQ(history[0].name, "鼓楼 -> 新街口");
    EXPECT_EQ(history[0].startPoint, page->sartPointDict().json());
  }
}

TEST_F(RoadWayPagePageTest, TheOwnPositionIsTheLatestFixAndWritesNoHistory) {
  page = openLocated();
  page->setPoiToField(End::Stop, tripStationRecord("202", "新街口"));
  // The device moves after the page has opened. The plan must carry these six decimals and not the
  // position known at opening, 32.05 and 118.79.
  mapkit::DeviceLocation::shared().moveTo({32.061234, 118.780123});
  advance(0.5);
  press(RoadWayPage::kQueryButton);
  auto plan = pushedPlanList();
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->BeginPoint, (Coordinate2D{.latitude = 32.061234, .longitude = 118.780123}));
  EXPECT_EQ(plan->BeginPointName, "我的位置");
  EXPECT_EQ(plan->OverPointName, "新街口");
  EXPECT_TRUE(FavouritesAndHistories::getRoadWayHistory().empty());
}

// --- Hand-backs ---

TEST_F(RoadWayPagePageTest, AMapPointIsStoredInWholeUnitsAndHandedOnInDegrees) {
  page = openLocated();
  chooseInSheet(RoadWayPage::kEndSheetButton, "地图选点");
  auto picker = std::dynamic_pointer_cast<TripTargetPage>(navigation->topViewController());
  ASSERT_TRUE(picker);
  // The link tells the picker which end it is for; the button pressed was the end's, hence isStart
  // is false.
  EXPECT_EQ(picker->link, PageLink(ChoosePointPageLink{.isStart = false}));

  // The picker is a stub, so its answer is posted by hand. The value 0 for isStart sends the
  // address to the end field.
  ui::NotificationCenter::defaultCenter().post(
      "selectAddr", nullptr,
      Json{{"addr", "中山路12号"}, {"latitude", "32.04100"}, {"longitude", "120.38299"}, {"isStart", "0"}});
  navigation->popViewController(false);
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "中山路12号");
  // Map points are kept as hundred-thousandths of a degree: 120.38299 × 100000 = 12038299. The
  // query turns that back into 120.38299 degrees for the link.
  EXPECT_EQ(page->stopPointDict().field("Longitude"), "12038299");
  // A map point has no station id, and the star is offered for stations only, so it stays hidden.
  EXPECT_EQ(page->stopPointDict().field("StationID"), "");
  EXPECT_TRUE(star(RoadWayPage::kEndStar)->isHidden());

  press(RoadWayPage::kQueryButton);
  auto plan = pushedPlanList();
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->OverPoint, (Coordinate2D{.latitude = 32.041, .longitude = 120.38299}));
  EXPECT_EQ(plan->OverPointName, "中山路12号");
}

// The query opens the point search for an end whose text names no point;
// the station or place the rider taps there fills that end as the service
// or the map kit sent it, and the search closes.
TEST_F(RoadWayPagePageTest, APointSearchsChoiceFillsTheEndItWasOpenedFor) {
  // The service sends the id as a number, while the record below holds it as the text 310.
  transport().reply(
      serviceUrl("Query_StaByStationNameOri/*"),
      Json::array({{{"StationID", 310}, {"StationName", "鼓楼"}, {"Longitude", "11878100"}, {"Latitude", "3204100"}}})
          .dump());
  transport().reply(
      "http://map.test/map/place/nearby/*",
      Json{{"total", 1},
           {"page", 0},
           {"pages", 1},
           {"places", Json::array({{{"name", "夫子庙"}, {"address", "贡院街"}, {"location", {118.79, 32.02}}}})}}
          .dump());
  page = openLocated();
  type(RoadWayPage::kEndField, "鼓楼");
  press(RoadWayPage::kQueryButton);
  advance(1);
  ASSERT_EQ(pointSearch(), (std::pair<int, std::string>{2, "鼓楼"}));
  ASSERT_TRUE(driver.selectRow(0, 0)) << driver.lastError();
  advance(1);
  EXPECT_EQ(navigation->topViewController(), page);
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "鼓楼");
  // A station comes without an address, and the record then holds the text (null) in its place.
  // The coordinates stay in the whole units in which the service sent them.
  EXPECT_EQ(page->stopPointDict().json(), filledEnd("310", "鼓楼", "(null)", "11878100", "3204100"));
  EXPECT_FALSE(star(RoadWayPage::kEndStar)->isHidden());

  type(RoadWayPage::kStartField, "夫子庙");
  press(RoadWayPage::kQueryButton);
  advance(1);
  ASSERT_EQ(pointSearch(), (std::pair<int, std::string>{1, "夫子庙"}));
  // Places from the map kit are listed under the 地图 tab, so the tab is opened before the row can
  // be tapped by its address.
  ASSERT_TRUE(driver.tapText("地图")) << driver.lastError();
  advance(1);
  ASSERT_TRUE(driver.tapText("贡院街")) << driver.lastError();
  advance(1);
  EXPECT_EQ(navigation->topViewController(), page);
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "夫子庙");
  // Unlike the station, a place has an empty station id and degrees written with six decimals.
  // With no id its star stays hidden.
  EXPECT_EQ(page->sartPointDict().json(), filledEnd("", "夫子庙", "贡院街", "118.790000", "32.020000"));
  EXPECT_TRUE(star(RoadWayPage::kStartStar)->isHidden());
  // Filling the start must not disturb the end chosen earlier.
  EXPECT_EQ(page->stopPointDict().stationID(), "310");
}

TEST_F(RoadWayPagePageTest, ThePointSheetsOwnPositionSetsOnlyTheText) {
  page = openLocated();
  page->setPoiToField(End::Stop, tripStationRecord("202", "新街口"));
  FavouritesAndHistories::saveFavouriteStation("新街口", tripStation("202", "新街口"));
  page->checkIsFavouriteStation(false);
  chooseInSheet(RoadWayPage::kEndSheetButton, "我的位置");
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "我的位置");
  // The old station remains in the record beneath the new text. The query goes by the text 我的位置
  // first, so the leftover record is not routed.
  EXPECT_EQ(page->stopPointDict().stationID(), "202");
  EXPECT_FALSE(star(RoadWayPage::kEndStar)->isHidden());

  chooseInSheet(RoadWayPage::kStartSheetButton, "取消");
  // Pressing the start's button already marks the start as the end being chosen; cancelling the
  // sheet does not undo that.
  EXPECT_TRUE(page->isStart());
  EXPECT_EQ(navigation->topViewController(), page);
}

TEST_F(RoadWayPagePageTest, AFavouriteStationKeptWithoutItsPositionIsLookedUpByName) {
  page = openLocated();
  // Kept as older versions kept them: name, id and name of the station only.
  PublicMethod::setObject(Json::array({{{"name", "鼓楼（北口）"}, {"StationID", "101"}, {"StationName", "鼓楼"}},
                                       {{"name", "新街口"}, {"StationID", "202"}, {"StationName", "新街口"}}}),
                          "FavouriteStation");
  // Another station holds the name too: only the favourite's own id lends its place.
  transport().reply(
      serviceUrl("Query_StaByStationNameOri/?StationName=%E9%BC%93%E6%A5%BC"),
      Json::array({{{"StationID", "909"}, {"StationName", "鼓楼公园"}, {"Longitude", "118.1"}, {"Latitude", "32.1"}},
                   tripStation("101", "鼓楼")})
          .dump());
  chooseInSheet(RoadWayPage::kEndSheetButton, "收藏选点");
  auto list = std::dynamic_pointer_cast<ChoosePointByListPage>(navigation->topViewController());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->title(), "收藏选点");
  ASSERT_EQ(list->tableview()->numberOfRows(0), 2);
  EXPECT_EQ(list->tableview()->rectForRow({0, 1}).height(), 40);
  auto first = std::dynamic_pointer_cast<BusShouCangCell>(list->tableview()->cellForRow({0, 0}));
  ASSERT_TRUE(first);
  auto title = std::dynamic_pointer_cast<ui::Label>(first->viewWithTag(BusShouCangCell::kTitleTag));
  ASSERT_TRUE(title);
  // The row shows the name the favourite was saved under, 鼓楼（北口）, whereas choosing it puts the
  // station's own name, 鼓楼, into the field.
  EXPECT_EQ(title->text(), "鼓楼（北口）");
  EXPECT_TRUE(first->btn()->isHidden());

  ASSERT_TRUE(driver.selectRow(0, 0));
  EXPECT_EQ(navigation->topViewController(), page);
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "鼓楼");
  EXPECT_EQ(page->stopPointDict().stationID(), "101");
  EXPECT_EQ(page->stopPointDict().endpoint(), (Coordinate2D{.latitude = 32.041, .longitude = 118.781}));
  auto endStar = std::dynamic_pointer_cast<ui::Button>(star(RoadWayPage::kEndStar));
  EXPECT_FALSE(endStar->isHidden());
  // The star is red at once because the id 101 is already among the favourites.
  EXPECT_EQ(endStar->image().name(), "favorites_red.png");

  press(RoadWayPage::kQueryButton);
  auto plan = pushedPlanList();
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->OverPoint, (Coordinate2D{.latitude = 32.041, .longitude = 118.781}));
  EXPECT_EQ(plan->OverPointName, "鼓楼");
}

TEST_F(RoadWayPagePageTest, AFavouriteStationSavedWithItsPositionNeedsNoLookUp) {
  page = openLocated();
  page->setPoiToField(End::Start, tripStationRecord("202", "新街口"));
  // The star is what saves the favourite here, so the entry gets the position held in the start's
  // record.
  press(RoadWayPage::kStartStar);
  ASSERT_TRUE(FavouritesAndHistories::isFavouriteStation("202"));
  page->pointInputs()->setShouCangPoiToField(End::Stop, FavouritesAndHistories::getFavouriteStation().front());
  // Having no request at all is the point: the saved position is used and the service is not
  // asked.
  EXPECT_TRUE(transport().requestedUrlsContaining("Query_StaByStationNameOri").empty());
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "新街口");
  EXPECT_EQ(page->stopPointDict().endpoint(), (Coordinate2D{.latitude = 32.041, .longitude = 118.781}));
}

TEST_F(RoadWayPagePageTest, AFavouriteWhosePositionCannotBeHadLeavesTheEndAsItWas) {
  const Json favourite{{"name", "鼓楼"}, {"StationID", "101"}, {"StationName", "鼓楼"}};
  const std::string lookup = serviceUrl("Query_StaByStationNameOri/*");
  struct Case {
    const char* name;
    std::function<void(net::FakeTransport&)> reply;
    Json entry;
    const char* toast;
  };
  // Two kinds of failure are told apart. When no readable list arrives, by failed transport,
  // status 500 or a body that is no list, the network toast shows. When the list is read but gives
  // no position for the favourite's id, the toast is kNoCoordinates.
  const Case cases[] = {
      {"no network", [&](net::FakeTransport& t) { t.fail(lookup); }, favourite, "网络连接不畅"},
      {"server error", [&](net::FakeTransport& t) { t.reply(lookup, "busy", 500); }, favourite, "网络连接不畅"},
      {"not the list", [&](net::FakeTransport& t) { t.reply(lookup, "{}"); }, favourite, "网络连接不畅"},
      {"station unknown",
       [&](net::FakeTransport& t) { t.reply(lookup, Json::array({tripStation("909", "鼓楼公园")}).dump()); }, favourite,
       TripQuery::kNoCoordinates},
      {"station without a position",
       [&](net::FakeTransport& t) {
         t.reply(lookup, Json::array({{{"StationID", "101"}, {"StationName", "鼓楼"}, {"Longitude", nullptr}}}).dump());
       },
       favourite, TripQuery::kNoCoordinates},
      {"no station record", [&](net::FakeTransport& t) { t.reply(lookup, "[]"); }, Json("鼓楼"),
       TripQuery::kNoCoordinates},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page = openLocated();
    // The end starts with a known station, so that an end left as it was can be told from one that
    // was emptied.
    page->setPoiToField(End::Stop, tripStationRecord("202", "新街口"));
    c.reply(transport());
    // In the last row the entry is a bare text instead of an object, so the record made from it
    // has no station to look up.
    page->pointInputs()->setShouCangPoiToField(End::Stop, FavouriteStationRecord::from(c.entry));
    EXPECT_EQ(lastToast(), c.toast);
    EXPECT_EQ(page->stopPointDict().stationID(), "202");
    EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "新街口");
    navigation->popToRootViewController(false);
  }

  // Without a delegate a row does nothing and the list stays.
  FavouritesAndHistories::saveFavouriteStation("鼓楼", favourite);
  auto orphan = std::make_shared<ChoosePointByListPage>();
  navigation->pushViewController(orphan, false);
  ASSERT_TRUE(driver.selectRow(0, 0));
  EXPECT_EQ(navigation->topViewController(), orphan);
}

TEST_F(RoadWayPagePageTest, AnEndWithoutCoordinatesIsRefusedNotRoutedAsText) {
  page = openLocated();
  chooseStations("鼓楼", "新街口");
  // This record replaces the one with a position. A missing coordinate reads as kAbsent, and it
  // must be caught before the query writes the history or opens the plans.
  page->setPoiToField(End::Stop, StationRecord::from(Json{{"StationID", "202"}, {"StationName", "新街口"}}));
  EXPECT_EQ(page->stopPointDict().field("Longitude"), TripPointRecord::kAbsent);
  press(RoadWayPage::kQueryButton);
  EXPECT_EQ(lastToast(), TripQuery::kNoCoordinates);
  EXPECT_FALSE(pushedPlanList());
  EXPECT_TRUE(FavouritesAndHistories::getRoadWayHistory().empty());
}

// --- Stars and swap ---

TEST_F(RoadWayPagePageTest, TheStarStoresThenRemovesTheStation) {
  page = openLocated();
  page->setPoiToField(End::Start, tripStationRecord("101", "鼓楼"));
  auto button = std::dynamic_pointer_cast<ui::Button>(star(RoadWayPage::kStartStar));
  ASSERT_FALSE(button->isHidden());
  // The picture mirrors the store: gray while the station is not a favourite, red once it is. The
  // same button therefore saves on one press and removes on the next.
  EXPECT_EQ(button->image().name(), "favorites_gray.png");
  press(RoadWayPage::kStartStar);
  EXPECT_EQ(lastToast(), "收藏成功");
  EXPECT_TRUE(FavouritesAndHistories::isFavouriteStation("101"));
  EXPECT_EQ(FavouritesAndHistories::getFavouriteStation().front().Longitude, "118.781000") << "kept with its position";
  EXPECT_EQ(button->image().name(), "favorites_red.png");
  press(RoadWayPage::kStartStar);
  EXPECT_EQ(lastToast(), "取消收藏成功");
  EXPECT_FALSE(FavouritesAndHistories::isFavouriteStation("101"));
  EXPECT_EQ(button->image().name(), "favorites_gray.png");
}

TEST_F(RoadWayPagePageTest, TheSwapExchangesTextsRecordsAndStarsAndTwiceRestores) {
  page = openLocated();
  page->setPoiToField(End::Start, tripStationRecord("101", "鼓楼"));
  // No suggestion reply is set up, so the end has a text but no point. The swap has to move that
  // lack of a point as well, which is why the start has none afterwards.
  type(RoadWayPage::kEndField, "夫子");
  const Json start = page->sartPointDict().json();
  press(RoadWayPage::kSwapButton);
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "夫子");
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "鼓楼");
  EXPECT_EQ(page->stopPointDict().json(), start);
  EXPECT_FALSE(page->sartPointDict().hasPoint());
  EXPECT_TRUE(star(RoadWayPage::kStartStar)->isHidden());
  EXPECT_FALSE(star(RoadWayPage::kEndStar)->isHidden());
  press(RoadWayPage::kSwapButton);
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "鼓楼");
  EXPECT_EQ(page->sartPointDict().json(), start);
  EXPECT_FALSE(star(RoadWayPage::kStartStar)->isHidden());
}

// --- Place suggestions ---

TEST_F(RoadWayPagePageTest, SuggestionsListTheNamesAndTheFirstFillsTheEndKeepingTheText) {
  // The reply depends on the keyword: five names for 夫 and three for anything else, which gives
  // lists of two heights.
  transport().replyWith(kSuggestions, [](const std::string& url) {
    const bool many = url.find("keyword=%E5%A4%AB") != std::string::npos;  // "夫"
    return suggestionReply(many ? std::vector<std::string>{"夫子庙", "夫子庙东", "夫子庙西", "夫子庙南", "夫子庙北"}
                                : std::vector<std::string>{"鼓楼公园", "鼓楼医院", "鼓楼广场"});
  });
  page = openLocated();
  type(RoadWayPage::kEndField, "鼓楼");
  auto list = page->autoList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->tag(), 118);
  // Three rows fill a height of 120, so a row is 40 high. The five names typed for next would need
  // 200, but the list stops at 160, four rows.
  EXPECT_EQ(list->frame(), (ui::Rect{40, 90, 220, 120}));
  EXPECT_EQ(list->rowTitles(), (std::vector<std::string>{"鼓楼公园", "鼓楼医院", "鼓楼广场"}));
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "鼓楼");
  // The first suggestion becomes the end's record at once although the field keeps the typed text,
  // so a rider may query without choosing a row.
  EXPECT_EQ(page->stopPointDict().stationName(), "鼓楼公园");
  EXPECT_EQ(page->stopPointDict().field("Longitude"), "118.780000");

  type(RoadWayPage::kEndField, "夫");
  EXPECT_EQ(page->autoList()->frame().height(), 160);

  // Row tags count from 4000, so 4001 is the second row, 夫子庙东 at 118.79. Unlike the automatic
  // first choice, a tapped row also replaces the text and ends the editing.
  press(4001);
  EXPECT_FALSE(page->autoList());
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "夫子庙东");
  EXPECT_FALSE(field(RoadWayPage::kEndField)->isEditing());
  EXPECT_EQ(page->stopPointDict().field("Longitude"), "118.790000");
  EXPECT_TRUE(star(RoadWayPage::kEndStar)->isHidden());

  press(RoadWayPage::kQueryButton);
  auto plan = pushedPlanList();
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->OverPoint, (Coordinate2D{.latitude = 32.04, .longitude = 118.79}));
  EXPECT_EQ(plan->OverPointName, "夫子庙东");
}

TEST_F(RoadWayPagePageTest, ALateSuggestionFillsOnlyTheFieldItWasAskedFor) {
  transport().replyAfter(kSuggestions, 1, suggestionReply({"鼓楼公园"}));
  page = openLocated();
  type(RoadWayPage::kEndField, "鼓");
  // The rider moves to the start field before the end's reply comes.
  ASSERT_TRUE(field(RoadWayPage::kStartField)->becomeFirstResponder());
  EXPECT_EQ(page->textFieldTag(), RoadWayPage::kStartField);
  // The reply arrives while the start is being edited. It must go by the field that asked, not by
  // the field now active.
  advance(1);
  EXPECT_FALSE(page->sartPointDict().hasPoint());
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "我的位置");
  EXPECT_EQ(page->stopPointDict().stationName(), "鼓楼公园");
  ASSERT_TRUE(page->autoList());
  // The list still hangs below the end field, at the same height as when the end itself is being
  // edited.
  EXPECT_EQ(page->autoList()->frame().y(), 90);
}

// A late reply is shown only while its field still holds the text it answers.
TEST_F(RoadWayPagePageTest, ASuggestionForATextTheFieldNoLongerHoldsIsDropped) {
  transport().replyAfter(kSuggestions, 2, suggestionReply({"鼓楼公园"}));
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // Every change happens before the reply, which takes 2 seconds. The sheet case uses up one of
  // them inside chooseInSheet, and the other two take none.
  const Case cases[] = {
      {"the text deleted", [this] { ASSERT_TRUE(driver.clearText(RoadWayPage::kEndField)); }},
      {"the sheet's own position", [this] { chooseInSheet(RoadWayPage::kEndSheetButton, "我的位置"); }},
      {"the ends swapped", [this] { press(RoadWayPage::kSwapButton); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page = openLocated();
    type(RoadWayPage::kEndField, "鼓");
    c.change();
    // Three more seconds carry each case past the reply's arrival, so a list or a point that
    // wrongly appeared would be seen.
    advance(3);
    EXPECT_FALSE(page->autoList());
    EXPECT_FALSE(page->sartPointDict().hasPoint());
    EXPECT_FALSE(page->stopPointDict().hasPoint());
    navigation->popToRootViewController(false);
  }
}

TEST_F(RoadWayPagePageTest, AFailedOrEmptySuggestionKeepsTheEarlierList) {
  page = openLocated();
  transport().reply(kSuggestions, suggestionReply({"鼓楼公园", "鼓楼医院"}));
  type(RoadWayPage::kEndField, "鼓");
  // One body is not JSON and the other is a valid answer with no names; neither may replace the
  // list on screen.
  for (const std::string& body : {std::string("oops"), suggestionReply({})}) {
    transport().reply(kSuggestions, body);
    ASSERT_TRUE(driver.typeText(RoadWayPage::kEndField, "x"));
    ASSERT_TRUE(page->autoList());
    EXPECT_EQ(page->autoList()->rowTitles().size(), 2u);
    // The keystroke has dropped the old point and the useless reply brings no new one, though the
    // earlier rows remain and can still be chosen.
    EXPECT_FALSE(page->stopPointDict().hasPoint());
  }
  press(4001);
  EXPECT_EQ(page->stopPointDict().stationName(), "鼓楼医院");
}

TEST_F(RoadWayPagePageTest, TheSuggestionListGoesWhenTheRiderIsDoneAndLeavesTheQueryButtonToTheFinger) {
  // Every reply comes a moment after its keystroke, so one may still be on its way.
  transport().replyAfter(kSuggestions, 0.5, suggestionReply({"鼓楼公园", "鼓楼医院"}));
  struct Case {
    const char* name;
    bool replyDue;
    std::function<void()> done;
    const char* endName;
  };
  // The last value is the station left in the end's record. A tapped row gives its own, the
  // second. Return leaves none, because the extra keystroke dropped the point and its reply is
  // ignored. The road to the plans keeps the first suggestion, filled in automatically.
  const Case cases[] = {
      {"a row chosen", true, [this] { touch(4001); }, "鼓楼医院"},
      {"return", true, [this] { ASSERT_TRUE(driver.pressReturn()); }, ""},
      {"to the plans and back", false,
       [this] {
         // The list lies over the button here, so this is the button's own
         // action: the road back from the plans is what is tried.
         page->view()
             ->viewWithTagAs<ui::Button>(RoadWayPage::kQueryButton)
             ->sendActions(ui::ControlEvent::TouchUpInside);
         ASSERT_TRUE(pushedPlanList());
         navigation->popViewController(false);
       },
       "鼓楼公园"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page = openLocated();
    type(RoadWayPage::kEndField, "鼓");
    // At 0.6 seconds the first reply, due at 0.5, has arrived and the list is up. The extra
    // keystroke below then starts another reply, which is still under way when the rider is done.
    advance(0.6);
    ASSERT_TRUE(page->autoList());
    if (c.replyDue) {
      ASSERT_TRUE(driver.typeText(RoadWayPage::kEndField, "楼"));
    }
    c.done();
    EXPECT_FALSE(page->autoList());
    advance(1);
    EXPECT_FALSE(page->autoList()) << "a reply still on its way does not bring it back";
    EXPECT_EQ(page->stopPointDict().stationName(), c.endName);

    touch(RoadWayPage::kQueryButton);
    // Which page opens differs: with no point in the end it is the point search, otherwise the
    // plans. So only leaving the trip page is checked.
    EXPECT_NE(navigation->topViewController(), page) << "the finger reaches the query button";
    navigation->popToRootViewController(false);
  }
}

TEST_F(RoadWayPagePageTest, AQueryBeforeTheSuggestionArrivesOpensThePointSearch) {
  transport().replyAfter(kSuggestions, 2, suggestionReply({"鼓楼公园"}));
  page = openLocated();
  type(RoadWayPage::kEndField, "鼓楼");
  // The query does not wait for the reply due in 2 seconds. The typed text has no point yet, so it
  // is passed to the point search.
  press(RoadWayPage::kQueryButton);
  EXPECT_EQ(pointSearch(), (std::pair<int, std::string>{2, "鼓楼"}));
}

// --- Editing, voice and QR ---

TEST_F(RoadWayPagePageTest, TheFirstKeystrokeIntoTheOwnPositionStartsTheFieldAfresh) {
  page = openLocated();
  ASSERT_TRUE(driver.typeText(RoadWayPage::kStartField, ""));
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "我的位置") << "editing alone keeps it";
  // Without the special rule the field would read 我的位置鼓楼. Exactly one request for the new text
  // shows that the replacement is asked for once.
  ASSERT_TRUE(driver.typeText(RoadWayPage::kStartField, "鼓楼"));
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "鼓楼");
  EXPECT_EQ(transport().requestedUrlsContaining("keyword=%E9%BC%93%E6%A5%BC").size(), 1u);
  EXPECT_TRUE(transport().requestedUrlsContaining("%E6%88%91").empty()) << "never asked for the own position's text";

  // The delete key empties it at once, as the end field that the sheet set.
  chooseInSheet(RoadWayPage::kEndSheetButton, "我的位置");
  ASSERT_TRUE(field(RoadWayPage::kEndField)->becomeFirstResponder());
  // One press removes the whole text and not just its last character, since a part of 我的位置 would
  // name nothing.
  field(RoadWayPage::kEndField)->deleteBackward();
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "");
}

TEST_F(RoadWayPagePageTest, EditingRulesOfTheFields) {
  page = openLocated();
  field(RoadWayPage::kStartField)->setText("当前位置");
  // Typing nothing only starts the editing. That alone empties 当前位置, whereas 我的位置 stays until the
  // first keystroke.
  ASSERT_TRUE(driver.typeText(RoadWayPage::kStartField, ""));
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "");
  EXPECT_EQ(page->textFieldTag(), RoadWayPage::kStartField);

  PublicMethod::setObject(Json("我的位置"), StoreKeys::kMyPlace);
  // Covering the page and coming back makes it appear again, and that is when it reads the stored
  // text.
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  navigation->popViewController(false);
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "我的位置");
  // The stored text is used once and then blanked. Without that, the return further down would
  // overwrite the 鼓楼 entered in between.
  EXPECT_EQ(PublicMethod::getSetData(StoreKeys::kMyPlace), Value(Json("")));
  field(RoadWayPage::kStartField)->setText("鼓楼");
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  navigation->popViewController(false);
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "鼓楼");
}

TEST_F(RoadWayPagePageTest, AVoiceResultFillsTheFieldAndAsksForSuggestions) {
  transport().replyAfter(kSuggestions, 1, suggestionReply({"新街口广场"}));
  page = openLocated();
  page->setPoiToField(End::Stop, tripStationRecord("202", "新街口"));
  press(RoadWayPage::kEndVoice);
  EXPECT_EQ(page->textFieldTag(), RoadWayPage::kEndField);
  auto dialog = voice::RecognizerDialog::shown();
  ASSERT_TRUE(dialog);
  // The result is handed to the page's inputs directly, in place of a real recording; the dialog
  // is needed only as the sender.
  page->pointInputs()->onEndWithViews(*dialog, voice::RecognitionResults::array({"新街口"}));
  EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "新街口");
  EXPECT_EQ(transport().requestedUrlsContaining("map/suggestion").size(), 1u);
  // For the second until the reply comes, the old station stays in the record under the spoken
  // text. The first suggestion then replaces it.
  EXPECT_EQ(page->stopPointDict().stationID(), "202");
  advance(1);
  EXPECT_EQ(page->stopPointDict().stationName(), "新街口广场");
}

TEST_F(RoadWayPagePageTest, AScannedStationCodeFillsTheSheetsEnd) {
  page = openLocated();
  page->setIsStart(true);
  // Only the part of the code before the semicolon is asked for, and its ampersand must be escaped
  // as %26 or it would split the query.
  transport().reply(serviceUrl("Query_StaByStationCode/?StationCode=A%2610"), tripStation("310", "鼓楼").dump());
  page->pointInputs()->lookUpStationCode("A&10;extra");
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "鼓楼");
  EXPECT_EQ(page->sartPointDict().stationID(), "310");
  EXPECT_FALSE(star(RoadWayPage::kStartStar)->isHidden());

  struct Case {
    const char* reply;
    int status;
    bool fails;
    const char* toast;
  };
  // An empty object is a proper answer that knows no such station. A list has the wrong shape and
  // counts as a network failure, as does status 500 even with a readable body.
  const Case cases[] = {{"{}", 200, false, "暂无信息"},
                        {"[]", 200, false, "网络连接不畅"},
                        {"{}", 500, false, "网络连接不畅"},
                        {"", 200, true, "网络连接不畅"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    if (c.fails)
      transport().fail(serviceUrl("Query_StaByStationCode/*"));
    else
      transport().reply(serviceUrl("Query_StaByStationCode/*"), c.reply, c.status);
    page->pointInputs()->lookUpStationCode("999");
    EXPECT_EQ(lastToast(), c.toast);
    // No failure may clear the station that the earlier scan put there.
    EXPECT_EQ(page->sartPointDict().stationID(), "310");
  }
}

// The station lookups a chosen point waits for keep the overlay up while they wait.
TEST_F(RoadWayPagePageTest, AStationLookupWaitsUnderTheOverlay) {
  struct Case {
    const char* name;
    const char* url;
    std::string reply;
    std::function<void()> choose;
  };
  const Case cases[] = {
      {"a scanned code", "Query_StaByStationCode/*", tripStation("310", "鼓楼").dump(),
       [this] { page->pointInputs()->lookUpStationCode("A10"); }},
      {"a favourite kept without its position", "Query_StaByStationNameOri/*",
       Json::array({tripStation("101", "鼓楼")}).dump(),
       [this] {
         page->pointInputs()->setShouCangPoiToField(
             End::Stop, FavouriteStationRecord{.name = "鼓楼", .StationID = "101", .StationName = "鼓楼"});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page = openLocated();
    page->setIsStart(false);
    transport().replyAfter(serviceUrl(c.url), 1, c.reply);
    // The watch is set up before the lookup starts, so the wait is observed from its beginning.
    const UnmarkedWaits waits(driver);
    c.choose();
    EXPECT_EQ(waits.seconds(), 0);
    // No advance() comes between the choice and this check although the reply takes a second, so
    // the lookup itself waits for the answer before it returns.
    EXPECT_EQ(field(RoadWayPage::kEndField)->text(), "鼓楼");
    EXPECT_FALSE(driver.findTag(ProgressHud::kTag)) << "the overlay goes with the reply";
    navigation->popToRootViewController(false);
  }
}

// --- The lower lists and the page's end ---

TEST_F(RoadWayPagePageTest, AHistoryRowFillsBothEndsAndOpensThePlansWithoutANewEntry) {
  page = openLocated();
  chooseStations("鼓楼", "新街口");
  press(RoadWayPage::kQueryButton);
  navigation->popViewController(false);
  chooseStations("夫子庙", "中华门");
  press(RoadWayPage::kQueryButton);
  navigation->popViewController(false);

  press(RoadWayPage::kHistoryTab);
  advance(0.3);
  EXPECT_EQ(page->tabStrip()->viewWithTag(RoadWayPage::kIndicatorTag)->frame(), (ui::Rect{100, 28, 100, 2}));
  ASSERT_EQ(page->tableViewHistory()->numberOfRows(0), 2);
  // The start is emptied first, so the name found there afterwards can only have come from the
  // history row.
  field(RoadWayPage::kStartField)->setText("");
  // The newest query stands at the top, so row 1 is the older one, 鼓楼 to 新街口. Opening it leaves
  // the count at 2, unlike a query by the button.
  ASSERT_TRUE(driver.selectRow(0, 1, std::nullopt));
  auto plan = pushedPlanList();
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->BeginPointName, "鼓楼");
  EXPECT_EQ(plan->OverPointName, "新街口");
  EXPECT_EQ(field(RoadWayPage::kStartField)->text(), "鼓楼");
  EXPECT_EQ(FavouritesAndHistories::getRoadWayHistory().size(), 2u);
  navigation->popViewController(false);

  // Row 0 is deleted twice because the remaining entry moves up after the first deletion. The
  // stored history must shrink along with the table.
  page->deleteRow(*page->tableViewHistory(), 0);
  page->deleteRow(*page->tableViewHistory(), 0);
  EXPECT_EQ(page->tableViewHistory()->numberOfRows(0), 0);
  EXPECT_TRUE(FavouritesAndHistories::getRoadWayHistory().empty());
}

TEST_F(RoadWayPagePageTest, AFavouritePlanRowOpensTheDetailPager) {
  const Json plan = {
      {"name", "鼓楼 -> 新街口"}, {"detail", "1路"}, {"beginPointName", "鼓楼"}, {"overPointName", "新街口"}};
  // The favourite is saved before the page opens, so it is already in the list when the page first
  // shows; no tab needs pressing.
  FavouritesAndHistories::saveFavouriteRoadWayPlan("鼓楼 -> 新街口", plan);
  page = openLocated();
  ASSERT_EQ(page->tableViewFavourite()->numberOfRows(0), 1);
  ASSERT_TRUE(driver.selectRow(0, 0));
  auto top = std::dynamic_pointer_cast<TripTargetPage>(navigation->topViewController());
  ASSERT_TRUE(top);
  // The saved entry has no map plan, so itemDict holds one empty element instead of being an empty
  // list, and the names come from the saved end points.
  EXPECT_EQ(top->link, PageLink(BusroutesPageDetailLink{
                           .itemDict = {std::nullopt}, .beginPointName = "鼓楼", .overPointName = "新街口"}))
      << "a saved plan without a map plan shows the two ends";
}

TEST_F(RoadWayPagePageTest, ThePageLetGoStopsItsTickerAndHearsNoMore) {
  page = openLocated();
  const auto timer = page->newsTimer();
  ASSERT_TRUE(timer);
  // While the page is showing, the ticker is running; a paused one would have its fire date in the
  // distant future.
  EXPECT_NE(timer->fireDate(), platform::Timer::kDistantFuture);
  std::weak_ptr<RoadWayPage> gone = page;
  navigation->popViewController(false);
  // The page has two owners here, the navigation stack and this member, and both must let go
  // before the weak pointer can expire. The timer is held separately so that it can still be
  // asked.
  page.reset();
  loop().runDue();
  EXPECT_TRUE(gone.expired());
  EXPECT_FALSE(timer->isValid());
  // Nothing is expected after this point: the notification, the new position and 20 seconds of
  // time must simply find no listener left. One still registered would call into a page that has
  // been destroyed.
  ui::NotificationCenter::defaultCenter().post("selectAddr", nullptr, Json{{"addr", "x"}, {"isStart", "1"}});
  mapkit::DeviceLocation::shared().moveTo({32.0, 118.0});
  advance(20);
}

}  // namespace
