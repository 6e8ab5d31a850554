/*
 * Tests a table page that loads its rows page by page, from the request to the cells, footer,
 * overlay and toasts a rider sees. Showing the page builds the table and asks for page 1; the
 * transport answers by the page's URL, the replies fill the shared rows, and a pull at either end
 * reloads or asks for the next page. Each test sets the answer for a page before the pull that
 * requests it, then runs the loop or advances time to deliver it. Toasts and recorded URLs add up,
 * so tests clear the record or compare with an earlier count.
 */
#include <gtest/gtest.h>

#include "DemoTableFooterView.h"
#include "NewsRecord.h"
#include "PageRegistry.h"
#include "PagedTable.h"
#include "ProgressHud.h"
#include "PullToRefreshTableController.h"
#include "RecordPageReplies.h"
#include "UiFixture.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"

namespace {

std::string pageUrl(int page) { return "http://bus.test/BusService/Query_List/?Index=" + std::to_string(page); }

// A list page of two rows a page: its rows are records named by "ID".
class ListPage : public ui::ViewController {
 public:
  explicit ListPage(PageRequests::Mode mode, bool loadsMore = true)
      : ListPage(PagedTable::Options{.rowHeight = 40, .mode = mode, .loadsMore = loadsMore}) {}
  explicit ListPage(const PagedTable::Options& options)
      : list(std::make_shared<PagedTable>(
            *this, pages,
            PagedTable::Rows{.request = [](int page) { return PageRequests::Request(pageUrl(page)).timeout(5); },
                             .cell =
                                 [this](ui::TableView&, int index) {
                                   auto cell = std::make_shared<ui::TableViewCell>();
                                   // Joins the row's position and its record's ID, so a test sees
                                   // both at once: the second row of records 1 and 2 reads 1:2.
                                   cell->textLabel()->setText(std::to_string(index) + ":" + row(index).ID);
                                   return cell;
                                 },
                             .link = [this](int index) -> std::optional<PageLink> {
                               return AdvertisingDetailLink{.ContentDict = row(index)};
                             }},
            options)) {}

  void viewDidLoad() override {
    // The page's view is sized below the bars only once it is shown.
    list->build({0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - ui::NavigationBar::kHeight});
    // Comes after build because a blocking request answers before this call returns, and the table
    // has to be there to show the rows.
    list->loadFirstPage();
  }

  const NewsRecord& row(int index) const { return pages.rows()[static_cast<std::size_t>(index)]; }

  // Two rows make a full page. Declared before list, whose constructor is handed it, so it is
  // built first and destroyed last; the cell and link callbacks read the same rows through row().
  RecordPageReplies<NewsRecord> pages{2};
  std::shared_ptr<PagedTable> list;
};

// IDs run upwards from first, as text: records(3, 2) holds "3" and "4". With two rows a page, a
// count of 2 is a full page and a count of 1 a short one.
Json records(int first, int count) {
  Json list = Json::array();
  for (int id = first; id < first + count; ++id) list.push_back({{"ID", std::to_string(id)}});
  return list;
}

class PagedTablePageTest : public UiFixture {
 protected:
  std::shared_ptr<ListPage> open(PageRequests::Mode mode = PageRequests::Mode::Background, bool loadsMore = true) {
    return open(PagedTable::Options{.rowHeight = 40, .mode = mode, .loadsMore = loadsMore});
  }
  std::shared_ptr<ListPage> open(const PagedTable::Options& options) {
    auto page = std::make_shared<ListPage>(options);
    navigation = std::make_shared<ui::NavigationController>(page);
    show(navigation);
    // Delivers a first page that has no delay, so most tests start with its rows in place. A
    // delayed answer is still on its way when open returns.
    loop().runDue();
    return page;
  }
  void answer(int page, const Json& list, double delay = 0) {
    transport().replyAfter(pageUrl(page), delay, list.dump());
  }
  static std::vector<std::string> ids(const ListPage& page) {
    std::vector<std::string> shown;
    for (const NewsRecord& row : page.pages.rows()) shown.push_back(row.ID);
    return shown;
  }
  static bool footerTextShown(const ListPage& page) {
    return !page.list->pullController()->footer()->infoLabel()->isHidden();
  }
  // Counts every toast with this text so far, including those of earlier cases in the same test,
  // so callers compare it with a count taken before.
  std::size_t toastCount(const std::string& text) const {
    std::size_t count = 0;
    for (const auto& toast : driver.toasts()) count += toast.text == text ? 1 : 0;
    return count;
  }

  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(PagedTablePageTest, TheFirstPageLoadsUnderTheOverlayAndFullPagesLoadMoreUntilAShortOne) {
  // The delay of one second leaves a moment in which the request is out and the overlay can be
  // seen.
  answer(1, records(1, 2), 1);
  auto page = open();
  EXPECT_TRUE(page->view()->viewWithTag(ProgressHud::kTag));
  advance(1);
  EXPECT_FALSE(page->view()->viewWithTag(ProgressHud::kTag));
  EXPECT_EQ(ids(*page), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(page->list->pullController()->canLoadMore()) << "a full page may have a successor";
  EXPECT_TRUE(footerTextShown(*page));

  // One row on a page of two ends the list.
  answer(2, records(3, 1));
  ASSERT_TRUE(driver.pullUp()) << driver.lastError();
  loop().runDue();
  EXPECT_EQ(ids(*page), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(page->list->pullController()->canLoadMore()) << "a short page is the last";
  EXPECT_FALSE(footerTextShown(*page));

  // Forgets the first two requests, so whatever is recorded from here on comes from the pull after
  // the short page.
  transport().clearRecord();
  ASSERT_TRUE(driver.pullUp()) << driver.lastError();
  loop().runDue();
  EXPECT_TRUE(transport().requestedUrls().empty());
  EXPECT_EQ(transport().requestedUrlsContaining("Index=3").size(), 0u);
}

TEST_F(PagedTablePageTest, APullReloadsFromPageOneAndALateReplyIsDropped) {
  answer(1, records(1, 2));
  auto page = open();
  // Page 2 is due only after 3 seconds, so the reload below overtakes it.
  answer(2, records(3, 2), 3);
  ASSERT_TRUE(driver.pullUp()) << driver.lastError();

  answer(1, records(11, 2));
  transport().clearRecord();
  ASSERT_TRUE(driver.pullDown()) << driver.lastError();
  loop().runDue();
  EXPECT_EQ(transport().requestedUrls(), std::vector<std::string>{pageUrl(1)});
  EXPECT_EQ(ids(*page), (std::vector<std::string>{"11", "12"}));
  advance(3);
  EXPECT_EQ(ids(*page), (std::vector<std::string>{"11", "12"})) << "page 2 of the old list came too late";
  EXPECT_EQ(page->list->table()->numberOfRows(0), 2);

  // An empty first page is a valid answer: it clears the rows and shows a toast instead of keeping
  // the old list.
  answer(1, Json::array());
  ASSERT_TRUE(driver.pullDown()) << driver.lastError();
  loop().runDue();
  EXPECT_EQ(page->list->table()->numberOfRows(0), 0);
  EXPECT_TRUE(driver.toastSeen("暂无数据"));
}

// Whatever goes wrong, the rows stay, the rider hears of it, and the same
// page is asked for again: at once in the background, from the next drag
// when the request blocked while the finger was still at the end.
TEST_F(PagedTablePageTest, AFailedPageKeepsTheRowsAndIsAskedForAgain) {
  struct Case {
    PageRequests::Mode mode;
    const char* body;
    int status;
  };
  // Four ways to fail: an error status with a fitting body, a body that is not JSON, an object
  // where a list is expected, and a list cut off in the middle. Only the first could be told by
  // its status.
  const Case cases[] = {{PageRequests::Mode::Background, "[]", 500},
                        {PageRequests::Mode::Background, "<html>busy</html>", 200},
                        {PageRequests::Mode::Blocking, "{\"ID\":\"9\"}", 200},
                        {PageRequests::Mode::Blocking, "[{\"ID\":", 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // Without this the failing rule for page 2 would still be set from the case before.
    transport().clearRules();
    transport().clearRecord();
    answer(1, records(1, 2));
    auto page = open(c.mode);
    transport().reply(pageUrl(2), c.body, c.status);
    const std::size_t failures = toastCount("网络连接不畅");
    ASSERT_TRUE(driver.pullUp()) << driver.lastError();
    loop().runDue();
    // Only an increase is required here: in the background the failed page may be asked for again
    // at once and fail more than once. The blocking case below allows exactly one more toast.
    EXPECT_GT(toastCount("网络连接不畅"), failures);
    EXPECT_EQ(ids(*page), (std::vector<std::string>{"1", "2"}));
    if (c.mode == PageRequests::Mode::Blocking) {
      EXPECT_EQ(toastCount("网络连接不畅"), failures + 1);
      EXPECT_EQ(transport().requestedUrlsContaining("Index=2").size(), 1u) << "not again under the same finger";
    }

    // Page 2 now answers properly, and a new pull has to reach it.
    answer(2, records(3, 2));
    transport().clearRecord();
    ASSERT_TRUE(driver.pullUp()) << driver.lastError();
    loop().runDue();
    ASSERT_FALSE(transport().requestedUrls().empty());
    // Only the first request is looked at, because page 2 is full and the list may go on to page
    // 3.
    EXPECT_EQ(transport().requestedUrls()[0], pageUrl(2));
    EXPECT_EQ(ids(*page), (std::vector<std::string>{"1", "2", "3", "4"}));
  }
}

// While a later page is on its way the footer's text goes, or stays as the
// pull left it; after the page failed, it is offered again from the next
// drag or at once, as the list chose.
TEST_F(PagedTablePageTest, WhatTheFooterShowsWhileAPageIsAskedForAndAfterItFailedIsTheListsChoice) {
  using Footer = PagedTable::Footer;
  using AfterFailure = PagedTable::AfterFailure;
  // The first two members choose the behaviour; the three flags say what must then be seen, in the
  // order the test reaches them: footer text during the request, footer text after the failure,
  // and whether more can be loaded after it.
  struct Case {
    const char* name;
    Footer footer;
    AfterFailure afterFailure;
    bool shownWhileAsking;
    bool shownAfterFailure;
    bool offeredAfterFailure;
  };
  const Case cases[] = {
      {"hidden, asked again from the next drag", Footer::HiddenWhileAsking, AfterFailure::RetryOnNextDrag, false, false,
       false},
      {"kept, asked again from the next drag", Footer::KeptWhileAsking, AfterFailure::RetryOnNextDrag, true, true,
       false},
      {"hidden, asked again at once", Footer::HiddenWhileAsking, AfterFailure::AskAgainAtOnce, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transport().clearRules();
    answer(1, records(1, 2));
    auto page = open(PagedTable::Options{.rowHeight = 40, .footer = c.footer, .afterFailure = c.afterFailure});
    // The failure arrives after one second, so the state while asking can be read after runDue and
    // the state after the failure once time has advanced.
    transport().replyAfter(pageUrl(2), 1, "<html>busy</html>", 500);
    ASSERT_TRUE(driver.pullUp()) << driver.lastError();
    loop().runDue();
    EXPECT_EQ(footerTextShown(*page), c.shownWhileAsking);
    EXPECT_FALSE(page->list->pullController()->canLoadMore()) << "no second page while one is on its way";

    advance(1);
    EXPECT_EQ(ids(*page), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(footerTextShown(*page), c.shownAfterFailure);
    // Tells the two retry choices apart: asking again at once makes the page available right after
    // the failure, while waiting for the next drag keeps it closed until then.
    EXPECT_EQ(page->list->pullController()->canLoadMore(), c.offeredAfterFailure);
  }
}

TEST_F(PagedTablePageTest, AListGivenWholeNeverAsksForMore) {
  // Two rows are a full page, which would offer more in a list that loads more. Here the option
  // alone keeps the footer text hidden and the pull without a request.
  answer(1, records(1, 2));
  auto page = open(PageRequests::Mode::Background, false);
  EXPECT_FALSE(page->list->pullController()->canLoadMore());
  EXPECT_FALSE(footerTextShown(*page));
  transport().clearRecord();
  ASSERT_TRUE(driver.pullUp()) << driver.lastError();
  loop().runDue();
  EXPECT_TRUE(transport().requestedUrls().empty());
}

TEST_F(PagedTablePageTest, RowsShowThePagesCellAndOpenItsLink) {
  std::vector<NewsRecord> opened;
  // The opener notes the record carried by the link and returns an empty page, so the test sees
  // exactly what the selected row passed on.
  PageRegistry::shared().add<AdvertisingDetailLink>([&opened](const AdvertisingDetailLink& link) -> PageRegistry::Page {
    opened.push_back(link.ContentDict);
    return std::make_shared<ui::ViewController>();
  });
  answer(1, records(1, 2));
  auto page = open();
  // Section 0, row 1: the position counts from 0 while the IDs start at 1, hence 1:2.
  EXPECT_EQ(page->list->table()->cellForRow({0, 1})->textLabel()->text(), "1:2");
  ASSERT_TRUE(driver.selectRow(0, 1)) << driver.lastError();
  ASSERT_EQ(opened.size(), 1u);
  // records(2, 1) holds just the record with ID "2", the same one that stands second in the list.
  EXPECT_EQ(opened[0], NewsRecord::from(records(2, 1)[0]));
}

}  // namespace
