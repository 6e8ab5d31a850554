#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArticlePages.h"
#include "CustomTableView.h"
#include "DemoTableFooterView.h"
#include "DemoTableHeaderView.h"
#include "FakeTransport.h"
#include "FavouritesPagesFixture.h"
#include "PageLinkPrinter.h"
#include "PublicMethod.h"
#include "PullToRefreshTableController.h"
#include "ui/Driver.h"
#include "ui/Label.h"
#include "ui/ScrollDrag.h"
#include "ui/TableView.h"

namespace {

constexpr const char* kListUrl = "http://bus.test/articles/";

// A page of the service: `count` articles named "<page>-<n>", out of `pageCount` pages.
std::string articlePage(int page, int count, int pageCount) {
  Json list = Json::array();
  for (int n = 0; n < count; ++n) list.push_back({{"ID", n}, {"Name", std::to_string(page) + "-" + std::to_string(n)}});
  return Json{{"ArticleList", list}, {"PageInfo", {{"PageCount", pageCount}}}}.dump();
}

class CustomTableViewPageTest : public FavouritesPagesFixture {
 protected:
  CustomTableViewPageTest() { standInFor({"CustomDetailPage"}); }

  void answer(const std::string& body, double delay = 0, int status = 200) {
    transport().replyAfter(kListUrl, delay, body, status);
  }

  std::shared_ptr<CustomTableView> open(int cellType = 0) {
    auto page = std::dynamic_pointer_cast<CustomTableView>(
        CustomTableView::make(CustomTableViewLink{.requestUrl = kListUrl,
                                                  .keyArray = {"Type", "City"},
                                                  .valueArray = {"新闻", "南京&市"},
                                                  .tableViewCellType = cellType}));
    push(page);
    return page;
  }

  // The page index each post asked for, in order, from the request numbered `since`.
  std::vector<std::string> postedIndexes(std::size_t since = 0) {
    std::vector<std::string> indexes;
    const auto& requests = transport().requests();
    for (std::size_t i = since; i < requests.size(); ++i) {
      const auto& request = requests[i];
      if (request.url != kListUrl) continue;
      for (const auto& [key, value] : request.form) {
        if (key == "PageIndex") indexes.push_back(value);
      }
    }
    return indexes;
  }
  static std::vector<std::string> names(const CustomTableView& page) {
    std::vector<std::string> shown;
    for (const auto& article : page.pages().articles()) shown.push_back(article.Name);
    return shown;
  }
  bool pullUp() {
    const bool pulled = driver.pullUp();
    loop().runDue();
    return pulled;
  }
  // The end of the list brought into view and pulled past for as long as
  // the finger takes, while the service's replies come.
  bool slowPullUp(const CustomTableView& page, double seconds) {
    const auto& table = page.tableView();
    const ui::Point centre = table->superview()->convertToWindow(table->frame().center());
    const double travel = table->maximumContentOffset().y - table->contentOffset().y + ui::Driver::kPullDistance;
    const bool pulled = driver.drag(centre, {0, -travel}, seconds);
    loop().runDue();
    return pulled;
  }
  bool pullDown() {
    const bool pulled = driver.pullDown();
    loop().runDue();
    return pulled;
  }
};

TEST_F(CustomTableViewPageTest, LoadingPostsTheFieldsThenPageZeroAndKeepsTheFirstPage) {
  answer(articlePage(0, 10, 3));
  auto page = open();

  ASSERT_EQ(transport().requests().size(), 1u);
  const auto& request = transport().requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.form, (std::vector<std::pair<std::string, std::string>>{
                              {"Type", "新闻"}, {"City", "南京&市"}, {"PageIndex", "0"}}));
  EXPECT_EQ(request.timeoutSeconds, 60);
  ASSERT_EQ(names(*page).size(), 10u);
  EXPECT_TRUE(driver.isTextShown("0-0"));
  EXPECT_EQ(PublicMethod::getObjectForKey(ArticlePages::kStoreKey), Value(Json(articlePage(0, 10, 3))));
  EXPECT_TRUE(page->pullController()->canLoadMore());
  EXPECT_TRUE(driver.toasts().empty());
}

// Mended: {}, null, numbers, texts and articles without a name were blank rows.
TEST_F(CustomTableViewPageTest, OnlyArticlesBecomeRows) {
  const Json articles = Json::array({Json::object(), nullptr, 3, "x", Json{{"ID", 1}}, Json{{"ID", 2}, {"Name", ""}},
                                     Json{{"ID", 3}, {"Name", "0-7"}}});
  answer(Json{{"ArticleList", articles}, {"PageInfo", {{"PageCount", 1}}}}.dump());
  auto page = open();
  EXPECT_EQ(page->tableView()->numberOfRows(0), 1);
  EXPECT_EQ(names(*page), std::vector<std::string>{"0-7"});
  EXPECT_TRUE(driver.isTextShown("0-7"));
}

TEST_F(CustomTableViewPageTest, RowHeightsFollowTheRowStyle) {
  const std::vector<std::pair<int, double>> cases = {{0, 60}, {1, 60}, {2, 60}, {3, 40}, {5, 0}, {-1, 0}};
  for (const auto& [type, height] : cases) {
    answer(articlePage(0, 2, 1));
    auto page = open(type);
    EXPECT_EQ(page->heightForRow(*page->tableView(), {0, 0}), height) << "style " << type;
    navigation->popViewController(false);
  }
}

TEST_F(CustomTableViewPageTest, PullUpsAppendEachPageUntilTheLastOne) {
  answer(articlePage(0, 10, 3));
  auto page = open();
  answer(articlePage(1, 10, 3));
  ASSERT_TRUE(pullUp());
  answer(articlePage(2, 10, 3));
  ASSERT_TRUE(pullUp());

  EXPECT_EQ(postedIndexes(), (std::vector<std::string>{"0", "1", "2"}));
  ASSERT_EQ(names(*page).size(), 30u);
  EXPECT_EQ(names(*page)[10], "1-0");
  EXPECT_EQ(names(*page)[29], "2-9");
  EXPECT_FALSE(page->pullController()->canLoadMore());
  EXPECT_TRUE(page->pullController()->footer()->infoLabel()->isHidden());

  pullUp();
  EXPECT_EQ(postedIndexes().size(), 3u) << "no page after the last one";
}

// The next page waits for the list to be pulled 30 points past its end and
// says so; nearer the end the footer only invites.
TEST_F(CustomTableViewPageTest, TheFooterAsksToReleaseOnlyPastThirtyPointsBeyondTheEnd) {
  answer(articlePage(0, 10, 3));
  auto page = open();
  const auto& table = page->tableView();
  const auto footerText = [&] { return page->pullController()->footer()->infoLabel()->text(); };
  struct Case {
    double distance;  // of the content's end below the list's bottom edge
    std::string text;
    std::size_t posts;
  };
  const Case cases[] = {
      {60, "", 1},  // the footer is not in sight yet
      {49, "上拉加载更多...", 1},
      {10, "上拉加载更多...", 1},
      {-29, "上拉加载更多...", 1},
      {-30, "上拉加载更多...", 1},  // exactly 30 past the end does neither
      {-31, "释放开始加载...", 2},
  };
  answer(articlePage(1, 10, 3));
  for (const Case& c : cases) {
    table->setContentOffset({0, table->contentSize().height - table->frame().height() - c.distance});
    loop().runDue();
    EXPECT_EQ(footerText(), c.text) << "at " << c.distance;
    EXPECT_EQ(postedIndexes().size(), c.posts) << "at " << c.distance;
  }
  EXPECT_EQ(postedIndexes().back(), "1");
}

// The page count alone says whether more follow: a page shorter than the
// first, or empty, ends nothing before the last page.
TEST_F(CustomTableViewPageTest, ThePageCountAloneSaysWhetherMorePagesFollow) {
  answer(articlePage(0, 10, 1));
  auto page = open();
  EXPECT_FALSE(page->pullController()->canLoadMore()) << "one page";
  navigation->popViewController(false);

  for (const auto& sizes : {std::vector<int>{10, 5, 10}, std::vector<int>{10, 0, 3}, std::vector<int>{4, 10, 1}}) {
    SCOPED_TRACE(::testing::PrintToString(sizes));
    const std::size_t since = transport().requests().size();
    answer(articlePage(0, sizes[0], 3));
    page = open();
    answer(articlePage(1, sizes[1], 3));
    ASSERT_TRUE(pullUp());
    EXPECT_TRUE(page->pullController()->canLoadMore());
    answer(articlePage(2, sizes[2], 3));
    ASSERT_TRUE(pullUp());

    EXPECT_EQ(postedIndexes(since), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(names(*page).size(), static_cast<std::size_t>(sizes[0] + sizes[1] + sizes[2]));
    EXPECT_FALSE(page->pullController()->canLoadMore()) << "the last page";
    EXPECT_TRUE(page->pullController()->footer()->infoLabel()->isHidden());
    pullUp();
    EXPECT_EQ(postedIndexes(since).size(), 3u) << "no page after the last one";
    navigation->popViewController(false);
  }
}

// Mended: a later page without its list put the list back to its first
// page, so every pull-up asked for index 1 again, as often as the finger
// held still past the end. The rows are the kept first page, the next
// pull-up asks for the page after the one answered.
TEST_F(CustomTableViewPageTest, ALaterPageWithoutItsListShowsTheKeptFirstPageAndTheNextPullGoesOn) {
  answer(articlePage(0, 10, 3));
  auto page = open();
  answer(R"({"PageInfo":{"PageCount":3}})");
  ASSERT_TRUE(pullUp());
  EXPECT_EQ(names(*page).front(), "0-0");
  EXPECT_EQ(names(*page).size(), 10u);
  EXPECT_TRUE(page->pullController()->canLoadMore());

  answer(articlePage(2, 10, 3));
  ASSERT_TRUE(pullUp());
  EXPECT_EQ(postedIndexes(), (std::vector<std::string>{"0", "1", "2"}));
  ASSERT_EQ(names(*page).size(), 20u);
  EXPECT_EQ(names(*page)[10], "2-0");
  EXPECT_FALSE(page->pullController()->canLoadMore());
}

// Mended: a finger held past the end asked again for every scroll event
// after a reply that left the end where it was. Whatever comes back, one
// pull-up is one request; the next pull-up asks again.
TEST_F(CustomTableViewPageTest, OneLongPullUpSendsOneRequestWhateverTheReply) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    std::string nextIndex;
  };
  const std::vector<Case> cases = {
      {"no list", R"({"PageInfo":{"PageCount":4}})", 200, "2"},
      {"an empty page", articlePage(1, 0, 4), 200, "2"},
      {"a page of one", articlePage(1, 1, 4), 200, "2"},
      {"a failure", "", 500, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t since = transport().requests().size();
    answer(articlePage(0, 10, 4));
    auto page = open();
    answer(c.body, 0, c.status);
    ASSERT_TRUE(slowPullUp(*page, 0.6));
    EXPECT_EQ(postedIndexes(since), (std::vector<std::string>{"0", "1"}));

    ASSERT_TRUE(pullUp());
    EXPECT_EQ(postedIndexes(since), (std::vector<std::string>{"0", "1", c.nextIndex})) << "the next pull-up asks again";
    navigation->popViewController(false);
  }
}

TEST_F(CustomTableViewPageTest, AFailedPullUpKeepsTheRowsAndAsksForTheSamePageAgain) {
  answer(articlePage(0, 10, 3));
  auto page = open();
  transport().fail(kListUrl);
  ASSERT_TRUE(pullUp());

  EXPECT_TRUE(driver.toastSeen("网络连接不畅"));
  EXPECT_EQ(names(*page).size(), 10u);
  EXPECT_TRUE(page->pages().canLoadMore());
  EXPECT_EQ(postedIndexes(), (std::vector<std::string>{"0", "1"})) << "the drag under way asks no more";

  answer(articlePage(1, 10, 3));
  ASSERT_TRUE(pullUp());
  EXPECT_EQ(postedIndexes(), (std::vector<std::string>{"0", "1", "1"}));
  EXPECT_EQ(names(*page)[10], "1-0");
}

TEST_F(CustomTableViewPageTest, APullDownReplacesTheRowsAndTheSlowerPageBeforeItNeverArrives) {
  answer(articlePage(0, 10, 3));
  auto page = open();
  answer(articlePage(1, 10, 3), 5);
  ASSERT_TRUE(pullUp());
  answer(Json{{"ArticleList", Json::array({{{"Name", "新的第一篇"}}})}, {"PageInfo", {{"PageCount", 3}}}}.dump());
  ASSERT_TRUE(pullDown());
  advance(10);

  EXPECT_EQ(names(*page), std::vector<std::string>{"新的第一篇"});
  EXPECT_EQ(postedIndexes(), (std::vector<std::string>{"0", "1", "0"}));
}

// Mended: every pull-down wrote "最后更新: <time>" into the header, as the
// other lists do. This list keeps no time of its last pull: the time line
// stays as it was, empty as loaded or holding whatever it held.
TEST_F(CustomTableViewPageTest, APullDownLeavesTheHeadersTimeLineAsItWas) {
  for (const std::string before : {"", "上次的时间"}) {
    SCOPED_TRACE(before);
    const std::size_t since = transport().requests().size();
    answer(articlePage(0, 10, 3));
    auto page = open();
    const auto& time = page->pullController()->header()->time();
    time->setText(before);
    answer(articlePage(0, 10, 3));
    ASSERT_TRUE(pullDown());
    ASSERT_EQ(postedIndexes(since), (std::vector<std::string>{"0", "0"})) << "the pull-down reloaded";

    // The next pull brings the header back into sight.
    ui::ScrollDrag drag;
    ASSERT_TRUE(drag.begin(page->tableView()));
    drag.moveBy({0, 40});
    EXPECT_TRUE(driver.isTextShown("下拉即可刷新..."));
    EXPECT_EQ(time->text(), before);
    if (!before.empty()) EXPECT_TRUE(driver.isTextShown(before));
    drag.end();
    navigation->popViewController(false);
  }
}

// Replies that are not the list's: each is a failure that keeps what the
// page shows, never an empty list.
TEST_F(CustomTableViewPageTest, RepliesThatAreNotTheListFailAndKeepTheRows) {
  struct Case {
    std::string body;
    int status;
  };
  const std::vector<Case> cases = {{articlePage(0, 3, 1), 500}, {"<html>busy</html>", 200}, {"[1,2]", 200}};
  for (const auto& reply : cases) {
    answer(articlePage(0, 10, 3));
    auto page = open();
    answer(reply.body, 0, reply.status);
    ASSERT_TRUE(pullDown());
    EXPECT_EQ(names(*page).size(), 10u) << reply.body;
    EXPECT_TRUE(driver.toastSeen("网络连接不畅")) << reply.body;
    navigation->popViewController(false);
  }
}

// Mended: a reply without its list was taken for a failure that kept the
// rows. It is the service's answer: the kept first page takes the rows'
// place, or, when none is kept, the list empties and says "暂无数据".
TEST_F(CustomTableViewPageTest, AReplyWithoutItsListShowsTheKeptFirstPageOrNoData) {
  for (const char* body : {R"({"PageInfo":{"PageCount":0}})", R"({"ArticleList":{"Name":"x"}})"}) {
    SCOPED_TRACE(body);
    answer(articlePage(0, 2, 2));
    auto page = open();
    answer(articlePage(1, 2, 2));
    ASSERT_TRUE(pullUp());
    ASSERT_EQ(names(*page).size(), 4u);
    answer(body);
    ASSERT_TRUE(pullDown());
    EXPECT_EQ(names(*page), (std::vector<std::string>{"0-0", "0-1"}));
    EXPECT_FALSE(driver.toastSeen("网络连接不畅"));
    EXPECT_FALSE(page->pullController()->canLoadMore()) << "the reply's page count, none";

    PublicMethod::removeObjectForKey(ArticlePages::kStoreKey);
    ASSERT_TRUE(pullDown());
    EXPECT_TRUE(names(*page).empty());
    EXPECT_TRUE(driver.toastSeen("暂无数据"));
    EXPECT_FALSE(driver.toastSeen("网络连接不畅"));
    navigation->popViewController(false);
  }
}

TEST_F(CustomTableViewPageTest, AFirstLoadThatFailsShowsTheStoredFirstPageAlone) {
  PublicMethod::setObject(Json(articlePage(0, 4, 3)), ArticlePages::kStoreKey);
  transport().fail(kListUrl);
  auto page = open();

  EXPECT_TRUE(driver.toastSeen("网络连接不畅"));
  EXPECT_EQ(names(*page), (std::vector<std::string>{"0-0", "0-1", "0-2", "0-3"}));
  EXPECT_FALSE(page->pullController()->canLoadMore());
  EXPECT_FALSE(driver.toastSeen("暂无信息"));
}

TEST_F(CustomTableViewPageTest, EmptyResultsToastTheirOwnTexts) {
  // Nothing stored: the failure alone.
  transport().fail(kListUrl);
  auto page = open();
  EXPECT_TRUE(names(*page).empty());
  EXPECT_FALSE(driver.toastSeen("暂无信息"));
  navigation->popViewController(false);

  // A stored page that holds no article.
  PublicMethod::setObject(Json(articlePage(0, 0, 1)), ArticlePages::kStoreKey);
  page = open();
  EXPECT_TRUE(driver.toastSeen("暂无信息"));
  navigation->popViewController(false);

  // The service has no article.
  answer(articlePage(0, 0, 0));
  page = open();
  EXPECT_TRUE(driver.toastSeen("暂无数据"));
}

TEST_F(CustomTableViewPageTest, ARowOpensTheOneFixedWebPage) {
  answer(articlePage(0, 3, 1));
  open();
  ASSERT_TRUE(driver.selectRow(0, 2));
  EXPECT_EQ(openedLink(),
            PageLink(CustomDetailPageLink{.urlStr = std::string(kServer) + "BusService/user_legalnotices"}));
}

TEST_F(CustomTableViewPageTest, APageLetGoWhileItsRequestRunsHearsNothingMore) {
  answer(articlePage(0, 3, 1), 5);
  std::weak_ptr<CustomTableView> gone;
  {
    auto page = open();
    gone = page;
    navigation->popViewController(false);
  }
  loop().runDue();
  EXPECT_TRUE(gone.expired());
  advance(10);
  EXPECT_TRUE(driver.toasts().empty());
  EXPECT_FALSE(PublicMethod::getObjectForKey(ArticlePages::kStoreKey));
}

}  // namespace
