/*
 * Tests a list that fills page by page and guards itself against late replies. Asking for the
 * first or the next page gives a request, and the rows come back together with it; only the
 * request that is still open is accepted, and only once. A first page replaces the rows, a later
 * one appends, and a page shorter than the page size stops loading more until a reload.
 */
#include "PagedRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// The prefix shows which reply a row came from: "a" and 3 give a0, a1 and a2.
Rows rowsNamed(const std::string& prefix, int count) {
  Rows rows;
  for (int i = 0; i < count; ++i) rows.push_back(prefix + std::to_string(i));
  return rows;
}

TEST(PagedRowsTest, FirstPageReplacesAndLaterPagesAppend) {
  PagedRows<std::string> list(3);
  EXPECT_FALSE(list.requestNextPage()) << "no next page before the first came";

  ASSERT_TRUE(list.apply(list.requestFirstPage(), rowsNamed("a", 3), 3));
  auto second = list.requestNextPage();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->page, 2);
  ASSERT_TRUE(list.apply(*second, rowsNamed("b", 3), 3));
  EXPECT_EQ(list.rows().size(), 6u);
  EXPECT_EQ(list.lastPage(), 2);

  ASSERT_TRUE(list.apply(list.requestFirstPage(), rowsNamed("c", 3), 3));
  EXPECT_EQ(list.rows(), rowsNamed("c", 3));
  EXPECT_EQ(list.lastPage(), 1);
}

TEST(PagedRowsTest, LateReplyOfASupersededRequestChangesNothing) {
  PagedRows<std::string> list(3);
  ASSERT_TRUE(list.apply(list.requestFirstPage(), rowsNamed("a", 3), 3));
  auto pullUp = *list.requestNextPage();
  // The reload makes the open pull-up void. Neither its rows nor its failure may touch the list,
  // which stays loading until the reload's own reply.
  auto reload = list.requestFirstPage();

  EXPECT_FALSE(list.apply(pullUp, rowsNamed("late", 3), 3));
  EXPECT_FALSE(list.fail(pullUp));
  EXPECT_TRUE(list.isLoading());
  ASSERT_TRUE(list.apply(reload, rowsNamed("new", 2), 2));
  EXPECT_EQ(list.rows(), rowsNamed("new", 2));
  EXPECT_FALSE(list.apply(reload, rowsNamed("twice", 3), 3)) << "a request is answered once";
}

TEST(PagedRowsTest, NoPullUpWhileAReloadRuns) {
  PagedRows<std::string> list(3);
  ASSERT_TRUE(list.apply(list.requestFirstPage(), rowsNamed("a", 3), 3));
  list.requestFirstPage();
  EXPECT_FALSE(list.requestNextPage());
}

TEST(PagedRowsTest, FailedPullUpAsksForTheSamePageAgain) {
  PagedRows<std::string> list(3);
  ASSERT_TRUE(list.apply(list.requestFirstPage(), rowsNamed("a", 3), 3));
  // A failure leaves the last page at 1, so page 2 is asked for again instead of being skipped.
  auto failed = *list.requestNextPage();
  ASSERT_TRUE(list.fail(failed));
  EXPECT_EQ(list.rows(), rowsNamed("a", 3));
  EXPECT_FALSE(list.isLoading());

  auto retry = list.requestNextPage();
  ASSERT_TRUE(retry);
  EXPECT_EQ(retry->page, failed.page);
}

TEST(PagedRowsTest, ShortPageStopsLoadMoreUntilTheNextReload) {
  PagedRows<std::string> list(3);
  ASSERT_TRUE(list.apply(list.requestFirstPage(), rowsNamed("a", 3), 3));
  // One row where a page holds three: short, so the list ends here.
  ASSERT_TRUE(list.apply(*list.requestNextPage(), rowsNamed("b", 1), 1));
  EXPECT_FALSE(list.canLoadMore());
  EXPECT_FALSE(list.requestNextPage());

  ASSERT_TRUE(list.apply(list.requestFirstPage(), rowsNamed("c", 3), 3));
  EXPECT_TRUE(list.canLoadMore());
}

// A kept copy in place of the rows: the list is back at page 1, or has
// reached the page asked for, and the next pull-up goes on after it.
TEST(PagedRowsTest, ReplacedRowsReachTheFirstPageOrTheOneAskedFor) {
  PagedRows<std::string> list(3);
  ASSERT_TRUE(list.apply(list.requestFirstPage(), rowsNamed("a", 3), 3));
  // The request was for page 2, but the kept rows count as page 1, so the next pull-up asks for
  // page 2 again. Replacing up to the asked page then counts them as page 2, and 3 comes next.
  ASSERT_TRUE(list.replaceWithFirstPage(*list.requestNextPage(), rowsNamed("kept", 3), 3));
  EXPECT_EQ(list.lastPage(), 1);

  ASSERT_TRUE(list.replaceReachingAskedPage(*list.requestNextPage(), rowsNamed("kept", 3), 3));
  EXPECT_EQ(list.rows(), rowsNamed("kept", 3));
  EXPECT_EQ(list.lastPage(), 2);
  EXPECT_EQ(list.requestNextPage()->page, 3);
}

TEST(PagedRowsTest, WithoutAPageSizeNoPageIsShort) {
  PagedRows<std::string> list(0);
  ASSERT_TRUE(list.apply(list.requestFirstPage(), rowsNamed("a", 3), 3));
  // Even an empty page does not end a list without a page size.
  ASSERT_TRUE(list.apply(*list.requestNextPage(), {}, 0));
  EXPECT_TRUE(list.canLoadMore());
  EXPECT_EQ(list.requestNextPage()->page, 3);
}

TEST(PagedRowsTest, CancelledRequestIsNeverApplied) {
  PagedRows<std::string> list(3);
  auto first = list.requestFirstPage();
  list.cancel();
  EXPECT_FALSE(list.isLoading());
  EXPECT_FALSE(list.apply(first, rowsNamed("a", 3), 3));
  EXPECT_TRUE(list.rows().empty());
}

}  // namespace
