#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BDVRSConfig.h"
#include "BusCompletionListView.h"
#include "BusPage.h"
#include "EachBusListPage.h"
#include "EveryBusInZhanDianPage.h"
#include "FavouritesAndHistories.h"
#include "LinesFixture.h"
#include "PageLinkPrinter.h"
#include "PageRegistry.h"
#include "PublicMethod.h"
#include "StartupRequests.h"
#include "Timer.h"
#include "scanner/ScannerScreen.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TextField.h"
#include "voice/RecognizerClient.h"
#include "voice/RecognizerDialog.h"

namespace {

// A page opened from the query home: it keeps the link it was opened with.
class QueryTargetPage : public ui::ViewController {
 public:
  explicit QueryTargetPage(PageLink link) : link(std::move(link)) {}
  PageLink link;
};

// Stands in for the embedded locator and ad list.
class EmbeddedStandIn : public ui::ViewController {};

// Seven lines in service order. The digits overlap on purpose: "1" occurs in six of the names and
// "2" in three, so both the filter and the order of rows can be checked.
Json allLines() {
  return {{"RouteList", Json::array({{{"RouteID", "1001"}, {"RouteName", "1路"}},
                                     {{"RouteID", "1012"}, {"RouteName", "12路"}},
                                     {{"RouteID", "1002"}, {"RouteName", "2路"}},
                                     {{"RouteID", "1021"}, {"RouteName", "21路"}},
                                     {{"RouteID", "1031"}, {"RouteName", "31路"}},
                                     {{"RouteID", "1100"}, {"RouteName", "K100"}},
                                     {{"RouteID", "1041"}, {"RouteName", "41路"}}})}};
}

// The second station has no memo, so its row must show the bare name.
Json stations() {
  return Json::array({{{"StationID", "10004"}, {"StationName", "文昌商城"}, {"StationMemo", "东口"}},
                      {{"StationID", "10009"}, {"StationName", "文昌路"}}});
}

class BusPagePageTest : public LinesFixture {
 protected:
  BusPagePageTest() {
    ui::Application::shared().launch(nullptr);
    PageRegistry::resetShared();
    voice::RecognizerClient::resetShared();
    BDVRSConfig::resetShared();
    for (const char* name : {"EachBusListPage", "EveryBusInZhanDianPage", "EachBusByZhanDianPage", "EachBusInfo"})
      PageRegistry::shared().add(name, [](const PageLink& link) { return std::make_shared<QueryTargetPage>(link); });
    // A blank root lies under the page, so popping to the root takes away both the query home and
    // whatever it opened.
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
    // The reply is stored as JSON text, not as an object, just as the page expects to read and
    // parse it.
    PublicMethod::setObject(Json(allLines().dump()), StartupRequests::kAllBusInfoKey);
  }
  // The registry, recogniser and its configuration are shared objects that outlive the fixture, so
  // they are put back for the tests that follow.
  ~BusPagePageTest() override {
    PageRegistry::resetShared();
    voice::RecognizerClient::resetShared();
    BDVRSConfig::resetShared();
  }

  // An unanimated push followed by the due work leaves the page fully shown on return, without
  // moving the clock.
  std::shared_ptr<BusPage> open(int mode) {
    auto page = std::dynamic_pointer_cast<BusPage>(BusPage::make(BusPageLink{.XianLuOrZhanDian = mode}));
    navigation->pushViewController(page, false);
    loop().runDue();
    return page;
  }

  std::shared_ptr<ui::TextField> field() { return std::dynamic_pointer_cast<ui::TextField>(driver.findTag(5)); }
  std::shared_ptr<BusCompletionListView> completionList() {
    return std::dynamic_pointer_cast<BusCompletionListView>(driver.findTag(BusCompletionListView::kTag));
  }
  // A missing list and an empty one look the same here; tests that need the difference ask
  // completionList() itself.
  std::vector<std::string> completionRows() {
    auto list = completionList();
    return list ? list->rowTitles() : std::vector<std::string>{};
  }
  // The link of the page on top, when it is one the query home opened.
  std::optional<PageLink> opened() const {
    auto page = std::dynamic_pointer_cast<QueryTargetPage>(navigation->topViewController());
    if (!page) return std::nullopt;
    return page->link;
  }
  static std::vector<std::string> rowTitles(ui::TableView& table) {
    std::vector<std::string> titles;
    for (int row = 0; row < table.numberOfRows(0); ++row) {
      auto cell = table.cellForRow({0, row});
      auto label = cell ? cell->viewWithTag(BusShouCangCell::kTitleTag) : nullptr;
      // A cell without a title label yields "?", so the comparison fails visibly and the row
      // numbers stay aligned.
      titles.push_back(label ? label->displayedText() : "?");
    }
    return titles;
  }
  // Counts both kinds of completion request since the last clearRecord(), so zero also shows that
  // line mode stays off the network.
  std::size_t completionRequests() {
    return transport().requestedUrlsContaining("Query_StaByStationNameOri").size() +
           transport().requestedUrlsContaining("Query_BusByBusName").size();
  }
  // The text must be given already escaped, because it is matched against the requested address.
  // "*" answers every text.
  void answerStations(const std::string& typedEscaped, const Json& reply) {
    transport().reply(serviceUrl("Query_StaByStationNameOri/?StationName=" + typedEscaped), reply.dump());
  }
  void answerStationsAfter(const std::string& typedEscaped, double seconds, const Json& reply) {
    transport().replyAfter(serviceUrl("Query_StaByStationNameOri/?StationName=" + typedEscaped), seconds, reply.dump());
  }
  // Types as a rider does; no key may wait for a reply.
  void typeAtOnce(const std::string& keys) {
    // The loop's clock moves only when it is advanced or something waits on it, so an unchanged
    // time shows that typing did not block.
    const double startedAt = loop().now();
    ASSERT_TRUE(driver.typeText(BusPage::kSearchField, keys));
    EXPECT_EQ(loop().now(), startedAt) << "a key waited for the network";
  }

  std::shared_ptr<ui::NavigationController> navigation;
};

// --- The three modes ---

TEST_F(BusPagePageTest, EachModeHasItsTitlePlaceholderButtonsFieldAndKeyboard) {
  struct Case {
    int mode;
    const char* title;
    const char* placeholder;
    bool qrShown;
    double searchX;
    const char* fieldText;
    ui::TextField::KeyboardType keyboard;
  };
  // In line mode the QR button is hidden and the search button takes its place at x 280; in the
  // other modes the search button stands at 250 beside it. The vehicle field starts with the plate
  // prefix.
  const Case cases[] = {
      {0, "线路查询", "线路名称", false, 280, "", ui::TextField::KeyboardType::NumberPad},
      {1, "站点查询", "站点名称", true, 250, "", ui::TextField::KeyboardType::Default},
      {2, "车辆查询", "车辆名称", true, 250, "苏A", ui::TextField::KeyboardType::Default},
      // A mode the page does not know is the line query.
      {7, "线路查询", "线路名称", false, 280, "", ui::TextField::KeyboardType::NumberPad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto page = open(c.mode);
    EXPECT_EQ(driver.topPageTitle(), c.title);
    EXPECT_EQ(field()->placeholder(), c.placeholder);
    EXPECT_EQ(field()->text(), c.fieldText);
    EXPECT_EQ(field()->keyboardType(), c.keyboard);
    EXPECT_FALSE(field()->isFirstResponder());
    EXPECT_EQ(page->view()->viewWithTag(BusPage::kQRButton)->isHidden(), !c.qrShown);
    // The QR button keeps its position even while hidden; only the search button moves.
    EXPECT_EQ(page->view()->viewWithTag(BusPage::kQRButton)->frame().x(), 280);
    EXPECT_EQ(page->view()->viewWithTag(BusPage::kSearchButton)->frame().x(), c.searchX);
    EXPECT_EQ(page->view()->viewWithTag(BusPage::kVoiceButton)->frame().x(), 10);
    EXPECT_FALSE(page->tableViewFavourite()->isHidden());
    EXPECT_TRUE(page->tableViewHistory()->isHidden());
    EXPECT_TRUE(page->navigationItem().rightBarButtonItem());
    // Every mode starts from the same navigation stack, so the next page is not opened on top of
    // this one.
    navigation->popViewController(false);
  }
}

// --- Stored rows ---

TEST_F(BusPagePageTest, StoredRowsShowTheirTextsAndOpenTheirPagesPerMode) {
  // Each store gets one entry before a page is opened. The vehicle entry has no favourite
  // counterpart, so mode 2 is tested on its history tab alone.
  FavouritesAndHistories::saveFavouriteRouteStation("1012", "12路", "7", "火车站", "10004", "文昌商城");
  FavouritesAndHistories::saveRouteHistory("1001", "1路", "", "");
  FavouritesAndHistories::saveFavouriteStation("文昌商城东口",
                                               Json{{"StationID", "10004"}, {"StationName", "文昌商城"}});
  FavouritesAndHistories::saveStationHistory("10009", "文昌路", "文昌路北");
  FavouritesAndHistories::saveBusHistory("苏A12345");

  struct Case {
    int mode;
    int tab;
    std::vector<std::string> titles;
    PageLink opens;
  };
  // The link carries stored fields, not the row's text: the station favourite shows "文昌商城东口" but
  // opens with the title "文昌商城". A line history without direction and station shows "1路" and two
  // spaces, since the separators stay when the parts are empty.
  const Case cases[] = {
      {0,
       BusPage::kFavouritesTab,
       {"12路 开往火车站 文昌商城"},
       EachBusListPageLink{.ShowTitle = "文昌商城",
                           .Showid = "10004",
                           .title = "12路",
                           .RouteID = "1012",
                           .SegmentID = "7",
                           .SegmentName = "火车站"}},
      {0, BusPage::kHistoryTab, {"1路  "}, EachBusListPageLink{.title = "1路", .RouteID = "1001"}},
      {1,
       BusPage::kFavouritesTab,
       {"文昌商城东口"},
       EveryBusInZhanDianPageLink{.StationID = "10004", .title = "文昌商城"}},
      {1, BusPage::kHistoryTab, {"文昌路北"}, EveryBusInZhanDianPageLink{.StationID = "10009", .title = "文昌路"}},
      {2, BusPage::kHistoryTab, {"苏A12345"}, EachBusInfoLink{.title = "车辆查询", .idString = "苏A12345"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.tab));
    auto page = open(c.mode);
    // Favourites are shown first, so the tap matters for the history cases; for the others it
    // repeats the current choice.
    ASSERT_TRUE(driver.tapTag(c.tab));
    auto& table = c.tab == BusPage::kHistoryTab ? *page->tableViewHistory() : *page->tableViewFavourite();
    EXPECT_FALSE(table.isHidden());
    EXPECT_EQ(rowTitles(table), c.titles);
    ASSERT_TRUE(driver.selectRow(0, 0));
    EXPECT_EQ(opened(), c.opens);
    navigation->popToRootViewController(false);
  }
  // No history is written by a stored row.
  EXPECT_EQ(FavouritesAndHistories::getRouteStationHistory().size(), 1u);
  // Each history still holds just its seeded entry, so opening a stored row neither repeats nor
  // adds one.
  EXPECT_EQ(FavouritesAndHistories::getStationHistory().size(), 1u);
}

TEST_F(BusPagePageTest, VehicleRowsHaveNoDeleteButtonAndTheEmptyFavouritesNoFooter) {
  FavouritesAndHistories::saveBusHistory("苏A12345");
  auto page = open(2);
  EXPECT_EQ(page->tableViewFavourite()->numberOfRows(0), 0);
  // The clear-all footer depends on the rows of the shown list. It is absent here and appears once
  // the history tab, with its one vehicle, is chosen.
  EXPECT_FALSE(driver.isTextShown("清空所有记录"));
  ASSERT_TRUE(driver.tapTag(BusPage::kHistoryTab));
  auto cell = std::dynamic_pointer_cast<BusShouCangCell>(page->tableViewHistory()->cellForRow({0, 0}));
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->btn()->isHidden());
  EXPECT_TRUE(driver.isTextShown("清空所有记录"));
}

TEST_F(BusPagePageTest, ADeleteButtonRemovesExactlyItsEntryFromTheStoreAndTheList) {
  FavouritesAndHistories::saveRouteHistory("1001", "1路", "", "");
  FavouritesAndHistories::saveRouteHistory("1012", "12路", "", "");
  FavouritesAndHistories::saveFavouriteRouteStation("1012", "12路", "7", "火车站", "10004", "文昌商城");
  FavouritesAndHistories::saveFavouriteRouteStation("1012", "12路", "7", "火车站", "10009", "文昌路");
  auto page = open(0);

  // Favourites, newest first: the second row is the same line and direction at another station.
  ASSERT_EQ(rowTitles(*page->tableViewFavourite()),
            (std::vector<std::string>{"12路 开往火车站 文昌路", "12路 开往火车站 文昌商城"}));
  // A delete button's tag is its list's base plus the row number, so base + 1 is the older
  // favourite. Both entries share RouteID and SegmentID; the station must be compared too, or the
  // wrong one or both would go.
  ASSERT_TRUE(driver.tapTag(BusPage::kFavouriteDeleteBase + 1));
  ASSERT_EQ(FavouritesAndHistories::getFavouriteRouteStation().size(), 1u);
  EXPECT_EQ(FavouritesAndHistories::getFavouriteRouteStation()[0].StationID, "10009");
  EXPECT_EQ(rowTitles(*page->tableViewFavourite()), std::vector<std::string>{"12路 开往火车站 文昌路"});

  // History, newest first: the first row is line 12.
  ASSERT_TRUE(driver.tapTag(BusPage::kHistoryTab));
  ASSERT_TRUE(driver.tapTag(BusPage::kHistoryDeleteBase + 0));
  ASSERT_EQ(FavouritesAndHistories::getRouteStationHistory().size(), 1u);
  EXPECT_EQ(FavouritesAndHistories::getRouteStationHistory()[0].RouteID, "1001");
  EXPECT_EQ(rowTitles(*page->tableViewHistory()), std::vector<std::string>{"1路  "});
  // Deleting one row must not raise the clear-all question.
  EXPECT_FALSE(driver.isAlertShown("您确定要清空所有记录吗？"));
}

TEST_F(BusPagePageTest, StationRowsAreDeletedByTheirStationID) {
  FavouritesAndHistories::saveFavouriteStation("文昌商城", Json{{"StationID", "10004"}, {"StationName", "文昌商城"}});
  FavouritesAndHistories::saveFavouriteStation("文昌路", Json{{"StationID", "10009"}, {"StationName", "文昌路"}});
  FavouritesAndHistories::saveStationHistory("10009", "文昌路", "文昌路");
  auto page = open(1);
  ASSERT_EQ(rowTitles(*page->tableViewFavourite()), (std::vector<std::string>{"文昌路", "文昌商城"}));
  // Row 0 is the station saved last, 10009, so 10004 has to remain.
  ASSERT_TRUE(driver.tapTag(BusPage::kFavouriteDeleteBase + 0));
  ASSERT_EQ(FavouritesAndHistories::getFavouriteStation().size(), 1u);
  EXPECT_EQ(FavouritesAndHistories::getFavouriteStation()[0].StationID, "10004");
  ASSERT_TRUE(driver.tapTag(BusPage::kHistoryTab));
  ASSERT_TRUE(driver.tapTag(BusPage::kHistoryDeleteBase + 0));
  EXPECT_TRUE(FavouritesAndHistories::getStationHistory().empty());
  EXPECT_EQ(page->tableViewHistory()->numberOfRows(0), 0);
  EXPECT_FALSE(driver.isTextShown("清空所有记录"));
}

TEST_F(BusPagePageTest, ClearAllAsksFirstAndClearsTheShownListOfTheMode) {
  struct Case {
    int mode;
    int tab;
    // Reads the size of the list under test directly from the store, so the table and the stored
    // data are checked separately.
    std::function<std::size_t()> stored;
  };
  const Case cases[] = {
      {0, BusPage::kFavouritesTab, [] { return FavouritesAndHistories::getFavouriteRouteStation().size(); }},
      {0, BusPage::kHistoryTab, [] { return FavouritesAndHistories::getRouteStationHistory().size(); }},
      {1, BusPage::kFavouritesTab, [] { return FavouritesAndHistories::getFavouriteStation().size(); }},
      {1, BusPage::kHistoryTab, [] { return FavouritesAndHistories::getStationHistory().size(); }},
      // The vehicle history is cleared too, though its rows have no delete button.
      {2, BusPage::kHistoryTab, [] { return FavouritesAndHistories::getBusHistory().size(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.tab));
    // All five lists are filled again in every round. Saving the same entry twice keeps one, which
    // is why the stored count is 1 even in the later rounds.
    FavouritesAndHistories::saveFavouriteRouteStation("1012", "12路", "7", "火车站", "", "");
    FavouritesAndHistories::saveRouteHistory("1001", "1路", "", "");
    FavouritesAndHistories::saveFavouriteStation("文昌路", Json{{"StationID", "10009"}, {"StationName", "文昌路"}});
    FavouritesAndHistories::saveStationHistory("10009", "文昌路", "文昌路");
    FavouritesAndHistories::saveBusHistory("苏A12345");
    auto page = open(c.mode);
    ASSERT_TRUE(driver.tapTag(c.tab));
    auto& table = c.tab == BusPage::kHistoryTab ? *page->tableViewHistory() : *page->tableViewFavourite();

    ASSERT_TRUE(driver.tapText("清空所有记录"));
    ASSERT_TRUE(driver.isAlertShown("您确定要清空所有记录吗？"));
    // Cancelling must leave both the store and the table alone; the same footer is then pressed
    // again and confirmed.
    ASSERT_TRUE(driver.pressAlertButton("取消"));
    EXPECT_EQ(c.stored(), 1u);
    EXPECT_EQ(table.numberOfRows(0), 1);

    ASSERT_TRUE(driver.tapText("清空所有记录"));
    ASSERT_TRUE(driver.pressAlertButton("确定"));
    EXPECT_EQ(c.stored(), 0u);
    EXPECT_EQ(table.numberOfRows(0), 0);
    EXPECT_FALSE(driver.isTextShown("清空所有记录"));
    navigation->popViewController(false);
  }
  // Each question cleared only its own list.
  EXPECT_EQ(FavouritesAndHistories::getBusHistory().size(), 0u);
  // The line history was cleared in the second round and filled again in the third, so one entry
  // shows that the later clearings did not touch it. The vehicle history was cleared last and
  // stays empty.
  EXPECT_EQ(FavouritesAndHistories::getRouteStationHistory().size(), 1u);
}

TEST_F(BusPagePageTest, TheUnderlineFollowsTheTabAndReturningRereadsTheShownList) {
  auto page = open(1);
  ASSERT_TRUE(driver.tapTag(BusPage::kHistoryTab));
  auto underline = page->view()->viewWithTag(BusPage::kUnderlineTag);
  // The underline slides to the chosen tab; this lets the movement end before its frame is
  // compared. Each tab takes half of the 300-point width.
  advance(0.3);
  EXPECT_EQ(underline->frame(), (ui::Rect{150, 28, 150, 2}));
  EXPECT_EQ(page->tableViewHistory()->numberOfRows(0), 0);

  // A station opened elsewhere meanwhile shows when the rider comes back.
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  // The entry is saved behind the page's back, so the row can appear only if the page reads the
  // store again when it is shown.
  FavouritesAndHistories::saveStationHistory("10009", "文昌路", "文昌路");
  navigation->popViewController(false);
  EXPECT_EQ(page->tableViewHistory()->numberOfRows(0), 1);

  ASSERT_TRUE(driver.tapTag(BusPage::kFavouritesTab));
  advance(0.3);
  EXPECT_EQ(underline->frame(), (ui::Rect{0, 28, 150, 2}));
  EXPECT_TRUE(page->tableViewHistory()->isHidden());
}

TEST_F(BusPagePageTest, TheTickerTimerRunsOnlyWhileThePageIsShown) {
  auto page = open(0);
  const auto timer = page->newsTimer();
  ASSERT_TRUE(timer);
  // A fire date in the distant future is how the timer is paused. The same timer object is kept
  // and resumed on return, not replaced.
  EXPECT_NE(timer->fireDate(), platform::Timer::kDistantFuture);
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  EXPECT_EQ(timer->fireDate(), platform::Timer::kDistantFuture);
  navigation->popViewController(false);
  EXPECT_EQ(page->newsTimer(), timer);
  EXPECT_NE(timer->fireDate(), platform::Timer::kDistantFuture);
}

// --- Search ---

TEST_F(BusPagePageTest, AnEmptySearchToastsTheModesTextAndOpensNothing) {
  const std::pair<int, const char*> cases[] = {{0, "请输入公交线路"}, {1, "请输入站点名称"}, {2, "请输入车辆名称"}};
  for (const auto& [mode, toast] : cases) {
    SCOPED_TRACE(mode);
    auto page = open(mode);
    // Spaces and tabs alone count as empty, because the text is trimmed before it is tested.
    field()->setText(" \t ");
    ASSERT_TRUE(driver.tapTag(BusPage::kSearchButton));
    EXPECT_TRUE(driver.toastSeen(toast));
    EXPECT_EQ(navigation->topViewController(), page);
    navigation->popViewController(false);
  }
}

TEST_F(BusPagePageTest, ASearchOpensTheModesPageForTheTrimmedText) {
  struct Case {
    int mode;
    PageLink opens;
  };
  // The same typed text becomes a different field in each mode: RouteID for a line, Keyword for a
  // station search and idString for a vehicle.
  const Case cases[] = {
      {0, EachBusListPageLink{.title = "12", .RouteID = "12"}},
      {1, EachBusByZhanDianPageLink{.title = "相关站点", .Keyword = "12"}},
      {2, EachBusInfoLink{.title = "车辆查询", .idString = "12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    open(c.mode);
    field()->setText(" 12\t");
    ASSERT_TRUE(driver.tapTag(BusPage::kSearchButton));
    EXPECT_EQ(opened(), c.opens);
    // Removes the opened page and the query home together, so the next mode starts from the blank
    // root.
    navigation->popToRootViewController(false);
  }
  // Only the vehicle search is kept, and no line history is written.
  ASSERT_EQ(FavouritesAndHistories::getBusHistory().size(), 1u);
  EXPECT_EQ(FavouritesAndHistories::getBusHistory()[0].idString, "12");
  EXPECT_TRUE(FavouritesAndHistories::getRouteStationHistory().empty());
}

TEST_F(BusPagePageTest, ATypedLineNameReachesTheLinePageRequestsAsOneValue) {
  PageRegistry::shared().add<EachBusListPageLink>(&EachBusListPage::make);
  open(0);
  field()->setText("1&Segmentid=9");
  ASSERT_TRUE(driver.tapTag(BusPage::kSearchButton));
  const auto urls = transport().requestedUrlsContaining("RouteID=");
  ASSERT_FALSE(urls.empty());
  for (const auto& url : urls) {
    // If "&" and "=" went out unescaped, the typed text would add a second parameter, Segmentid,
    // to the request.
    EXPECT_NE(url.find("RouteID=1%26Segmentid%3D9"), std::string::npos) << url;
  }
}

// --- Completion ---

TEST_F(BusPagePageTest, LineCompletionListsMatchingLinesInOrderAndSizesTheList) {
  auto page = open(0);
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "1"));
  // A line matches when the text occurs anywhere in its name, so "K100" is listed and "2路" is not.
  // Rows keep the order of the stored reply.
  EXPECT_EQ(completionRows(), (std::vector<std::string>{"1路", "12路", "21路", "31路", "K100", "41路"}));
  auto list = completionList();
  // Rows are 40 points high and the frame stops growing at four: six rows give a frame of 160 and
  // a content height of 240, so the rest is reached by scrolling.
  EXPECT_EQ(list->frame(), (ui::Rect{10, 40, 300, 160}));
  EXPECT_EQ(list->contentSize().height, 240);
  EXPECT_EQ(list->superview(), page->view().get());
  EXPECT_EQ(page->view()->subviews().back(), list) << "above every other control";

  // The key is added to the text, so the filter now sees "12".
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "2"));
  EXPECT_EQ(completionRows(), (std::vector<std::string>{"12路"}));
  EXPECT_EQ(completionList()->frame().height(), 40);
  EXPECT_EQ(completionList(), list) << "rebuilt in place";

  field()->setText("");
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "K"));
  EXPECT_EQ(completionRows(), (std::vector<std::string>{"K100"}));
  // Matching keeps case.
  field()->setText("");
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "k"));
  EXPECT_EQ(completionRows(), (std::vector<std::string>{"暂无此线路信息"}));
  // Line completion works from the stored reply alone and sends no request for any key.
  EXPECT_EQ(completionRequests(), 0u);
}

TEST_F(BusPagePageTest, TheNoLinePlaceholderOpensNothingAndKeepsTheField) {
  auto page = open(0);
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "99"));
  ASSERT_EQ(completionRows(), (std::vector<std::string>{"暂无此线路信息"}));
  // The placeholder is a row of the view only. With no match behind it, a tap on that row has
  // nothing to open.
  EXPECT_TRUE(page->aryAutoList().empty());
  ASSERT_TRUE(driver.tapTag(BusCompletionListView::kFirstRowTag));
  EXPECT_EQ(navigation->topViewController(), page);
  EXPECT_EQ(field()->text(), "99");
  EXPECT_TRUE(completionList());
}

TEST_F(BusPagePageTest, ALineRowOpensTheLineWritesAWholeLineHistoryAndEmptiesTheField) {
  auto page = open(0);
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "2"));
  ASSERT_TRUE(driver.tapTag(BusCompletionListView::kFirstRowTag + 1));
  EXPECT_EQ(opened(), (PageLink{EachBusListPageLink{.title = "2路", .RouteID = "1002"}}));
  const auto history = FavouritesAndHistories::getRouteStationHistory();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].RouteID, "1002");
  EXPECT_EQ(history[0].RouteName, "2路");
  // The joined text is empty only if all four parts are, which is what marks an entry for the
  // whole line.
  EXPECT_EQ(history[0].SegmentID + history[0].SegmentName + history[0].StationID + history[0].StationName, "");

  navigation->popViewController(false);
  // The field was emptied when the row was opened, so the rider returns to a page without text,
  // list or keyboard.
  EXPECT_EQ(field()->text(), "");
  EXPECT_FALSE(completionList());
  EXPECT_FALSE(field()->isFirstResponder());
  ASSERT_TRUE(driver.tapTag(BusPage::kHistoryTab));
  EXPECT_EQ(page->tableViewHistory()->numberOfRows(0), 1);
}

TEST_F(BusPagePageTest, WithoutTheAllLinesReplyLineCompletionShowsNothing) {
  // Covers a key that is absent, empty text, a reply without lines and a reply that is not JSON.
  // None of them shows even the "no such line" row, which is kept for a real list without a match.
  for (const Value& stored : {Value{}, Value{Json("")}, Value{Json("{\"RouteList\":[]}")}, Value{Json("<html>")}}) {
    SCOPED_TRACE(stored ? stored->dump() : "absent");
    if (stored)
      PublicMethod::setObject(*stored, StartupRequests::kAllBusInfoKey);
    else
      PublicMethod::removeObjectForKey(StartupRequests::kAllBusInfoKey);
    open(0);
    ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "1"));
    EXPECT_FALSE(completionList());
    navigation->popViewController(false);
  }
}

TEST_F(BusPagePageTest, StationCompletionAsksForEachTextEscapedAndShowsNameWithMemo) {
  answerStations("%E6%96%87", stations());
  // The second reply is registered for "文&" in escaped form. If "&" were sent bare, this rule
  // would not match and the rows would not change.
  answerStations("%E6%96%87%26", Json::array({stations()[1]}));
  auto page = open(1);
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "文"));
  EXPECT_EQ(completionRows(), (std::vector<std::string>{"文昌商城东口", "文昌路"}));
  EXPECT_EQ(completionList()->frame().height(), 80);

  // "&" reaches the service as data of the one parameter.
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "&"));
  EXPECT_EQ(completionRows(), (std::vector<std::string>{"文昌路"}));
  const auto& requests = transport().requests();
  // Two keys made two requests, one for each state of the field.
  ASSERT_EQ(completionRequests(), 2u);
  EXPECT_EQ(requests.back().timeoutSeconds, 60);

  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "x"));
  field()->setText("");
  answerStations("%E6%96%87", stations());
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "文"));
  ASSERT_TRUE(driver.tapTag(BusCompletionListView::kFirstRowTag));
  // The link takes the station's bare name, while the history keeps both that and the shown name
  // with its memo.
  EXPECT_EQ(opened(), (PageLink{EveryBusInZhanDianPageLink{.StationID = "10004", .title = "文昌商城"}}));
  const auto history = FavouritesAndHistories::getStationHistory();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].name, "文昌商城东口");
  EXPECT_EQ(history[0].StationName, "文昌商城");
  // Opening a row removes the list view but leaves the matches in aryAutoList, so the array's size
  // does not tell whether a list is shown.
  EXPECT_EQ(page->aryAutoList().size(), 2u);
  EXPECT_FALSE(completionList());
}

TEST_F(BusPagePageTest, ALaterTextThatMatchesNothingClearsTheEarlierRows) {
  struct Case {
    int mode;
    const char* operation;
    Json matches;
  };
  const Case cases[] = {
      {1, "Query_StaByStationNameOri/?StationName=", stations()},
      {2, "Query_BusByBusName/?BusName=", Json::array({{{"Cardid", "苏A10001"}}, {{"Cardid", "苏A10002"}}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Drops the rules of the mode before, so that this round is answered by its own replies.
    transport().clearRules();
    transport().reply(serviceUrl(std::string(c.operation) + "*"), c.matches.dump());
    auto page = open(c.mode);
    ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "1"));
    ASSERT_EQ(completionRows().size(), 2u);

    // An empty array is a valid answer without matches and must clear the rows, unlike a failure,
    // which keeps them.
    transport().reply(serviceUrl(std::string(c.operation) + "*"), "[]");
    ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "9"));
    EXPECT_FALSE(completionList());
    EXPECT_TRUE(page->aryAutoList().empty());
    navigation->popViewController(false);
  }
}

TEST_F(BusPagePageTest, AFailedCompletionIsSilentAndKeepsTheRowsShown) {
  answerStations("1", stations());
  open(1);
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "1"));
  // Three kinds of failure: a body that is not JSON, an error status with a body that would
  // otherwise be valid, and JSON of the wrong shape, an object where an array is expected.
  const std::pair<const char*, int> failures[] = {{"<html>", 200}, {"[]", 500}, {"{\"a\":1}", 200}};
  for (const auto& [body, status] : failures) {
    SCOPED_TRACE(body);
    transport().reply(serviceUrl("Query_StaByStationNameOri/?StationName=12"), body, status);
    ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "2"));
    EXPECT_EQ(completionRows(), (std::vector<std::string>{"文昌商城东口", "文昌路"}));
    // Takes the field back to "1", so that the next typed "2" asks for "12" again.
    field()->setText("1");
  }
  transport().fail(serviceUrl("Query_StaByStationNameOri/?StationName=12"));
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "2"));
  EXPECT_EQ(completionRows().size(), 2u);
  // Completion runs beside the typing, so its failures are not reported to the rider.
  EXPECT_TRUE(ui::Application::shared().toasts().empty());
}

// --- Typing never waits ---

// "文" and "文昌" as the service reads them.
constexpr const char* kWen = "%E6%96%87";
constexpr const char* kWenChang = "%E6%96%87%E6%98%8C";

TEST_F(BusPagePageTest, EachKeyShowsAtOnceAndOnlyTheReplyToTheFieldsTextIsShown) {
  struct Case {
    const char* name;
    double olderReplyAfter;
    double currentReplyAfter;
  };
  // Both orders of arrival are tried. Comparing arrival times alone would pass one of them; the
  // reply has to be matched with the text in the field.
  const Case cases[] = {{"the older reply comes last", 2, 1}, {"the older reply comes first", 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answerStationsAfter(kWen, c.olderReplyAfter, stations());
    answerStationsAfter(kWenChang, c.currentReplyAfter, Json::array({stations()[1]}));
    transport().clearRecord();
    open(1);
    typeAtOnce("文昌");
    EXPECT_EQ(field()->displayedText(), "文昌");
    // Counts with the longer text, because the escaped form of "文" is also the beginning of that
    // of "文昌" and would match both requests.
    EXPECT_EQ(transport().requestedUrlsContaining(kWenChang).size(), 1u);
    EXPECT_FALSE(completionList()) << "no reply has come yet";
    // After one second just one reply has come. In the first case it is the current one and is
    // shown; in the second it is the older one and the list stays away.
    advance(1);
    EXPECT_EQ(completionRows(),
              c.currentReplyAfter == 1 ? std::vector<std::string>{"文昌路"} : std::vector<std::string>{})
        << "the reply to \"文\" is dropped";
    // At 2.5 seconds both replies are in, and the rows must be the same in either order.
    advance(1.5);
    EXPECT_EQ(completionRows(), (std::vector<std::string>{"文昌路"}));
    navigation->popViewController(false);
  }
}

TEST_F(BusPagePageTest, ALateVehicleReplyIsShownOnlyForTheTextItAnswers) {
  // The reply for "苏A1" arrives at two seconds, after the one for "苏A10" at one. Showing it would
  // bring back the second vehicle, 苏A20001, which no longer matches.
  transport().replyAfter(serviceUrl("Query_BusByBusName/?BusName=%E8%8B%8FA1"), 2,
                         Json::array({{{"Cardid", "苏A10001"}}, {{"Cardid", "苏A20001"}}}).dump());
  transport().replyAfter(serviceUrl("Query_BusByBusName/?BusName=%E8%8B%8FA10"), 1,
                         Json::array({{{"Cardid", "苏A10001"}}}).dump());
  open(2);
  typeAtOnce("10");
  EXPECT_EQ(field()->displayedText(), "苏A10");
  advance(3);
  EXPECT_EQ(completionRows(), (std::vector<std::string>{"苏A10001"}));
}

// Once the rider is done with the list, a reply still on its way changes nothing.
TEST_F(BusPagePageTest, AReplyThatComesAfterTheRiderIsDoneWithTheListIsDropped) {
  // The first text is answered at once to put rows on the screen; the second is answered a second
  // later, so its request is still open when the rider finishes.
  answerStations(kWen, stations());
  answerStationsAfter(kWenChang, 1, Json::array({stations()[1]}));
  struct Case {
    const char* name;
    std::function<void()> done;
  };
  // The actions are stored as functions and run in the middle of the round. They capture the
  // fixture by reference, and an ASSERT inside one leaves that function only.
  const Case cases[] = {
      {"the text deleted", [&] { ASSERT_TRUE(driver.clearText(BusPage::kSearchField)); }},
      {"the return key", [&] { ASSERT_TRUE(driver.pressReturn()); }},
      {"a tap on the background",
       [&] {
         ASSERT_TRUE(driver.tapAt({160, 300}));
       }},
      {"an earlier row opened",
       [&] {
         ASSERT_TRUE(driver.tapTag(BusCompletionListView::kFirstRowTag));
         // Coming back before the reply is due puts the page on show again, so the reply must be
         // dropped for being outdated and not merely because the page is hidden.
         navigation->popViewController(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto page = open(1);
    typeAtOnce("文");
    ASSERT_EQ(completionRows().size(), 2u);
    typeAtOnce("昌");
    EXPECT_EQ(completionRows().size(), 2u) << "the earlier rows stay until the reply";
    c.done();
    EXPECT_FALSE(completionList());
    // Two seconds pass the delayed reply's due time, so a list that came back late would be seen
    // here.
    advance(2);
    EXPECT_FALSE(completionList());
    navigation->popToRootViewController(false);
  }
}

TEST_F(BusPagePageTest, ALateFailureKeepsTheRowsShown) {
  answerStations("1", stations());
  open(1);
  typeAtOnce("1");
  const std::pair<const char*, int> failures[] = {{"[]", 500}, {"<html>", 200}};
  for (const auto& [body, status] : failures) {
    SCOPED_TRACE(body);
    transport().replyAfter(serviceUrl("Query_StaByStationNameOri/?StationName=12"), 1, body, status);
    typeAtOnce("2");
    // The rows are checked after the delayed failure has arrived, not only while its request is
    // open.
    advance(1.5);
    EXPECT_EQ(completionRows(), (std::vector<std::string>{"文昌商城东口", "文昌路"}));
    // Deleting the "2" asks for "1" again; running the due work delivers that answer, so the next
    // failure starts from the full rows.
    field()->deleteBackward();
    loop().runDue();
  }
  EXPECT_TRUE(ui::Application::shared().toasts().empty());
}

TEST_F(BusPagePageTest, VehicleCompletionStartsFromThePlatePrefixAndWritesNoHistory) {
  // The field already holds the plate prefix, so typing "1" asks for "苏A1". One Cardid is a number
  // in the reply and must still be shown and passed on as the text "10002".
  transport().reply(serviceUrl("Query_BusByBusName/?BusName=%E8%8B%8FA1"),
                    Json::array({{{"Cardid", "苏A10001"}}, {{"Cardid", 10002}}}).dump());
  open(2);
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "1"));
  ASSERT_EQ(completionRequests(), 1u);
  EXPECT_EQ(completionRows(), (std::vector<std::string>{"苏A10001", "10002"}));
  ASSERT_TRUE(driver.tapTag(BusCompletionListView::kFirstRowTag + 1));
  EXPECT_EQ(opened(), (PageLink{EachBusInfoLink{.title = "车辆查询", .idString = "10002"}}));
  EXPECT_TRUE(FavouritesAndHistories::getBusHistory().empty());

  // Back on an emptied field: "&" is data of the one parameter.
  navigation->popViewController(false);
  transport().clearRecord();
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "&"));
  // Opening a row emptied the field, prefix included, so the request carries nothing but the
  // escaped "&".
  EXPECT_EQ(transport().requestedUrls(), std::vector<std::string>{serviceUrl("Query_BusByBusName/?BusName=%26")});
}

TEST_F(BusPagePageTest, EmptyTextReturnKeyAndABackgroundTapRemoveTheList) {
  // The wildcard answers every text at once, so the list is up before each remover runs.
  answerStations("*", stations());
  auto page = open(1);
  // Deleting the whole text keeps the keyboard; the return key and a tap on
  // the background hide it.
  const std::vector<std::function<void()>> removers = {
      [&] { field()->deleteBackward(); },
      [&] { ASSERT_TRUE(driver.pressReturn()); },
      [&] {
        ASSERT_TRUE(driver.tapAt({160, 300}));
      },
  };
  // The position in the list matters: the remover at index 0 deletes the text and must keep the
  // keyboard, and the other two must hide it.
  for (std::size_t index = 0; index < removers.size(); ++index) {
    SCOPED_TRACE(index);
    field()->setText("");
    ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "文"));
    ASSERT_TRUE(completionList());
    transport().clearRecord();
    removers[index]();
    loop().runDue();
    EXPECT_FALSE(completionList());
    EXPECT_EQ(field()->isFirstResponder(), index == 0);
    // Removing the list sends nothing: an emptied field is not looked up, and the other two ways
    // leave the text as it is.
    EXPECT_EQ(completionRequests(), 0u);
  }
  // A search leaves the list as it is.
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "文"));
  ASSERT_TRUE(driver.tapTag(BusPage::kSearchButton));
  navigation->popViewController(false);
  EXPECT_TRUE(completionList());
  EXPECT_EQ(navigation->topViewController(), page);
}

TEST_F(BusPagePageTest, TextChangesAreFollowedOnlyWhileThePageIsShownAndOnlyFromItsField) {
  answerStations("*", stations());
  open(1);
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  ui::NotificationCenter::defaultCenter().post(ui::TextField::kTextDidChangeNotification, field().get());
  navigation->popViewController(false);
  // A second field that is not part of the page posts the same notification. The page has to
  // compare the sender, or it would complete text typed elsewhere.
  ui::TextField other({0, 0, 10, 10});
  other.setText("文");
  ui::NotificationCenter::defaultCenter().post(ui::TextField::kTextDidChangeNotification, &other);
  EXPECT_EQ(completionRequests(), 0u);
  // Shows that the page does listen again after returning, so the zero above is not due to a lost
  // subscription.
  ASSERT_TRUE(driver.typeText(BusPage::kSearchField, "文"));
  EXPECT_EQ(completionRequests(), 1u);
}

// --- Voice ---

TEST_F(BusPagePageTest, ARecognisedTextFillsTheFieldAndMatchesLinesAndStationsButNotVehicles) {
  answerStations("*", stations());
  struct Case {
    int mode;
    const char* said;
    std::vector<std::string> rows;
  };
  // The recognised text replaces the whole field. In vehicle mode that includes the plate prefix,
  // and no completion follows, so no rows and no request are expected.
  const Case cases[] = {{0, "12", {"12路"}}, {1, "文昌", {"文昌商城东口", "文昌路"}}, {2, "苏A10001", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto page = open(c.mode);
    // Clears the requests of the round before, so that the count below belongs to this mode.
    transport().clearRecord();
    ASSERT_TRUE(driver.tapTag(BusPage::kVoiceButton));
    auto dialog = voice::RecognizerDialog::shown();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog, page->recognizerViewController());
    EXPECT_EQ(dialog->origin(), (ui::Point{9, 128}));
    EXPECT_EQ(dialog->parameters().recognitionProperty, 1);
    EXPECT_EQ(dialog->parameters().resultShowMode, 1);
    EXPECT_TRUE(dialog->parameters().recordPlayTones);
    EXPECT_FALSE(dialog->parameters().nluEnabled);
    std::string reason;
    // If the dialog does not accept the speech, it fills in the reason, which is printed with the
    // failure.
    ASSERT_TRUE(dialog->hearSpeech(c.said, reason)) << reason;
    loop().runDue();
    EXPECT_EQ(field()->text(), c.said);
    EXPECT_EQ(completionRows(), c.rows);
    EXPECT_EQ(completionRequests(), c.mode == 1 ? 1u : 0u);
    navigation->popViewController(false);
  }
}

TEST_F(BusPagePageTest, InputModeJoinsTheCandidatesAndNoResultEmptiesTheField) {
  auto page = open(0);
  ASSERT_TRUE(driver.tapTag(BusPage::kVoiceButton));
  auto dialog = page->recognizerViewController();
  // The shape of the results depends on this property, so it is set before they are handed to the
  // page by a direct call.
  voice::RecognizerClient::shared().setRecognitionProperty(voice::RecognizerClient::kInputModeProperty);
  voice::RecognitionResults items = voice::RecognitionResults::array();
  // Each item is one group of candidates, and the first candidate of each group is used: "1" from
  // the first, then "2" and not "7" from the second, giving "12".
  items.push_back(voice::RecognitionResults::array({voice::RecognitionResults{{"1", 1}}}));
  items.push_back(
      voice::RecognitionResults::array({voice::RecognitionResults{{"2", 1}}, voice::RecognitionResults{{"7", 1}}}));
  page->onEndWithViews(*dialog, items);
  EXPECT_EQ(field()->text(), "12");
  EXPECT_EQ(completionRows(), (std::vector<std::string>{"12路"}));

  voice::RecognizerClient::shared().setRecognitionProperty(1);
  // With no result the field is emptied but completion is not run, so the rows of the earlier text
  // remain.
  page->onEndWithViews(*dialog, voice::RecognitionResults::array());
  EXPECT_EQ(field()->text(), "");
  EXPECT_EQ(completionRows(), (std::vector<std::string>{"12路"})) << "no matching starts";
}

// --- QR scan ---

TEST_F(BusPagePageTest, AScannedCodeOpensTheStationOfItsFirstPart) {
  open(1);
  // Whatever the first part holds opens the station page with it: the value
  // travels escaped, and the station page says when there is no such station.
  const std::pair<const char*, const char*> cases[] = {{"10004;文昌商城;东口", "10004"}, {"10009", "10009"},
                                                       {" 10009\r\n", "10009"},          {"站点10004", "站点10004"},
                                                       {"10 004;x", "10 004"},           {"a&b=c/d?e", "a&b=c/d?e"}};
  for (const auto& [scanned, station] : cases) {
    SCOPED_TRACE(scanned);
    ASSERT_TRUE(driver.tapTag(BusPage::kQRButton));
    auto screen = scanner::ScannerScreen::presented();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->settings().oneDimensionalMode);
    EXPECT_EQ(screen->settings().soundName, "beep-beep");
    // Hands the result to the page directly, as the scanner would to its receiver. The page closes
    // the scanner and opens the station, so both are checked right after the call.
    std::dynamic_pointer_cast<BusPage>(navigation->topViewController())->didScanResult(*screen, scanned);
    EXPECT_FALSE(screen->isPresented());
    // The link holds the code alone; the title stays unset, since a scan does not tell the
    // station's name.
    EXPECT_EQ(opened(), (PageLink{EveryBusInZhanDianPageLink{.StationID = station}}));
    navigation->popViewController(false);
  }
}

TEST_F(BusPagePageTest, AScannedTextThatIsNoStationCodeIsToldAndSendsNothing) {
  auto page = open(2);
  // Refused are an empty scan, an empty first part, a first part of blanks alone, and a code of 40
  // characters. The text after ";" is not used in place of a missing code.
  for (const char* scanned : {"", ";10004", " \r\n;10004", "1234567890123456789012345678901234567890"}) {
    SCOPED_TRACE(scanned);
    ASSERT_TRUE(driver.tapTag(BusPage::kQRButton));
    page->didScanResult(*scanner::ScannerScreen::presented(), scanned);
    EXPECT_TRUE(driver.toastSeen("暂无该站点公交信息"));
    EXPECT_EQ(navigation->topViewController(), page);
  }
  // The refusal is made on the page, before any request is sent.
  EXPECT_TRUE(transport().requestedUrls().empty());
}

TEST_F(BusPagePageTest, OpeningTheScannerMarksFromIndexEvenWhenCancelled) {
  auto page = open(1);
  ASSERT_TRUE(driver.tapTag(BusPage::kQRButton));
  // The mark is set when the scanner opens, not when a code is read, so it is there before the
  // cancel below.
  EXPECT_EQ(PublicMethod::getObjectForKey(BusPage::kFromIndexKey), Value(Json("1")));
  auto screen = scanner::ScannerScreen::presented();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(driver.tapTag(scanner::ScannerScreen::kCancelButtonTag));
  EXPECT_FALSE(screen->isPresented());
  EXPECT_EQ(navigation->topViewController(), page);
}

TEST_F(BusPagePageTest, AKnownCodeShowsItsStationAndAnUnknownOneIsReportedByTheStationPage) {
  PageRegistry::shared().add<EveryBusInZhanDianPageLink>(&EveryBusInZhanDianPage::make);
  transport().reply(serviceUrl("Query_StaByStationCode/?StationCode=10004"),
                    Json{{"StationID", "10004"}, {"StationName", "文昌商城"}}.dump());
  transport().reply(serviceUrl("Query_ByStationID/?StationID=10004"),
                    Json::array({{{"RouteID", "1012"},
                                  {"RouteName", "12路"},
                                  {"StationID", "10004"},
                                  {"StationName", "文昌商城"},
                                  {"EndStaInfo", "开往火车站"},
                                  {"RealtimeInfoList", Json::array()}}})
                        .dump());
  // The unknown code is answered with valid but empty JSON, so what is tested is a missing station
  // and not a failed request.
  transport().reply(serviceUrl("Query_StaByStationCode/?StationCode=99999"), "{}");
  transport().reply(serviceUrl("Query_ByStationID/?StationID=99999"), "[]");
  auto page = open(1);

  ASSERT_TRUE(driver.tapTag(BusPage::kQRButton));
  page->didScanResult(*scanner::ScannerScreen::presented(), "10004;x");
  loop().runDue();
  EXPECT_EQ(driver.topPageTitle(), "文昌商城");
  navigation->popViewController(false);

  ASSERT_TRUE(driver.tapTag(BusPage::kQRButton));
  page->didScanResult(*scanner::ScannerScreen::presented(), "99999");
  // The station page's requests are answered from the loop, so its title or toast is looked for
  // after the due work has run.
  loop().runDue();
  // BusPage does not check whether the code exists: the station page is on top even for an unknown
  // one, and it is that page which tells the rider.
  EXPECT_NE(navigation->topViewController(), page);
  EXPECT_TRUE(driver.toastSeen("暂无该站点公交信息"));
  navigation->popViewController(false);

  // A code of any other characters is asked for escaped, and answered the same way.
  transport().reply(serviceUrl("Query_StaByStationCode/?StationCode=%E7%AB%99%26x%3D1"), "{}");
  transport().reply(serviceUrl("Query_ByStationID/?StationID=%E7%AB%99%26x%3D1"), "[]");
  // Earlier scans also requested stations, so the record is cleared before the escaped address is
  // looked for.
  transport().clearRecord();
  ASSERT_TRUE(driver.tapTag(BusPage::kQRButton));
  page->didScanResult(*scanner::ScannerScreen::presented(), "站&x=1;y");
  loop().runDue();
  EXPECT_NE(navigation->topViewController(), page);
  const auto urls = transport().requestedUrls();
  EXPECT_NE(std::find(urls.begin(), urls.end(), serviceUrl("Query_ByStationID/?StationID=%E7%AB%99%26x%3D1")),
            urls.end());
  EXPECT_TRUE(driver.toastSeen("暂无该站点公交信息"));
}

// --- The embedded locator and ad list ---

TEST_F(BusPagePageTest, TheLocatorLiesUnderEveryControlAndTheCityAdsAreLoadedHidden) {
  std::vector<PageLink> made;
  for (const char* name : {"MapLocationViewController", "AdvertiseTableController"}) {
    // Both makers append to the local vector by reference, so it has to outlive their use; the
    // registry reset further down removes them before the function ends.
    PageRegistry::shared().add(name, [&made](const PageLink& link) {
      made.push_back(link);
      return std::make_shared<EmbeddedStandIn>();
    });
  }
  auto page = open(0);
  ASSERT_EQ(made.size(), 2u);
  // The ad list is made second, after the locator, and is asked for the city's ads.
  EXPECT_EQ(made[1], (PageLink{AdvertiseTableControllerLink{.QueryType = "City"}}));
  ASSERT_TRUE(page->mapLocationViewController());
  // The first subview is drawn below the others, so the locator cannot cover a control or take its
  // taps.
  EXPECT_EQ(page->view()->subviews().front(), page->mapLocationViewController()->view());
  EXPECT_TRUE(page->mapLocationViewController()->isVisible()) << "the locator hears the page's appearances";
  auto ads = page->advertiseTableController()->view();
  EXPECT_TRUE(ads->isHidden());
  // The frame runs from y 114 to the bottom of a 568-point screen. It is laid out fully although
  // the view is hidden.
  EXPECT_EQ(ads->frame(), (ui::Rect{0, 114, 320, 568 - 114}));
  ASSERT_TRUE(driver.tapTag(BusPage::kHistoryTab));
  // Changing the tab shows and hides tables and must not reveal the ads along the way.
  EXPECT_TRUE(ads->isHidden());

  // Without them the page works all the same.
  PageRegistry::resetShared();
  // With an empty registry neither page can be made. Both accessors then give null, and opening
  // the page still succeeds.
  auto plain = open(1);
  EXPECT_FALSE(plain->mapLocationViewController());
  EXPECT_FALSE(plain->advertiseTableController());
}

}  // namespace
