/*
 * Checks the paging of an article list without any page or network. A ticket is taken from reload
 * or nextPage and handed back with its reply, which may come late or in another order. The tickets
 * let the list drop replies that a newer reload has overtaken and tell which page a reply belongs
 * to. The page count in the replies decides where the list ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArticlePages.h"
#include "PublicMethod.h"
#include "TestEnvironment.h"

namespace {

// The count is given apart from the names, so a test can claim more pages than it delivers, or a
// count below zero.
Json page(const std::vector<std::string>& names, int pageCount) {
  Json list = Json::array();
  for (const auto& name : names) list.push_back({{"Name", name}});
  return {{"ArticleList", list}, {"PageInfo", {{"PageCount", pageCount}}}};
}

std::vector<std::string> names(const ArticlePages& pages) {
  std::vector<std::string> shown;
  for (const auto& article : pages.articles()) shown.push_back(article.Name);
  return shown;
}

class ArticlePagesTest : public HeadlessTest {
 protected:
  ArticlePages::Outcome answer(const ArticlePages::Ticket& ticket, const Json& reply) {
    // The reply goes in twice, parsed for the articles and as text; the text of the first page is
    // what ends up under kStoreKey.
    return pages.answer(ticket, reply, reply.dump());
  }
  ArticlePages pages;
};

TEST_F(ArticlePagesTest, EachReplyGoesToThePageItAskedFor) {
  ASSERT_TRUE(answer(pages.reload(), page({"a"}, 3)).applied);
  const auto second = pages.nextPage();
  ASSERT_TRUE(second);
  // Page indexes start at 0, so the second page has index 1.
  EXPECT_EQ(ArticlePages::pageIndex(*second), 1);
  EXPECT_TRUE(answer(*second, page({"b"}, 3)).applied);
  EXPECT_EQ(names(pages), (std::vector<std::string>{"a", "b"}));
  // The first page stays the one stored, whatever came after it.
  EXPECT_EQ(PublicMethod::getObjectForKey(ArticlePages::kStoreKey), Value(Json(page({"a"}, 3).dump())));
}

TEST_F(ArticlePagesTest, ASupersededReplyArrivingLateChangesNothing) {
  answer(pages.reload(), page({"a"}, 3));
  const auto slowSecondPage = *pages.nextPage();
  // From here two tickets are open, and taking the newer one is what makes the slow one stale,
  // even before its reply arrives.
  const auto reload = pages.reload();
  answer(reload, page({"new"}, 3));

  const auto late = answer(slowSecondPage, page({"stale"}, 3));
  EXPECT_FALSE(late.applied);
  // A late failure is ignored like a late reply, so it cannot disturb the newer list.
  EXPECT_FALSE(pages.failure(slowSecondPage).applied);
  EXPECT_EQ(names(pages), std::vector<std::string>{"new"});
  EXPECT_EQ(ArticlePages::pageIndex(*pages.nextPage()), 1) << "the page after the newest list";
}

TEST_F(ArticlePagesTest, NoNextPageWhileTheFirstIsLoadingOrPastThePageCountAlone) {
  const auto first = pages.reload();
  // How many pages there are is not known until the first reply is in, so there is no ticket yet.
  EXPECT_FALSE(pages.nextPage());
  answer(first, page({"a"}, 2));
  answer(*pages.nextPage(), page({"b"}, 2));
  // Both pages of two are loaded, indexes 0 and 1.
  EXPECT_FALSE(pages.canLoadMore());
  EXPECT_FALSE(pages.nextPage());

  // Only the count ends the list: a short page, or an empty one, does not.
  answer(pages.reload(), page({"a", "b"}, 4));
  answer(*pages.nextPage(), page({"c"}, 4));
  answer(*pages.nextPage(), page({}, 4));
  const auto last = pages.nextPage();
  ASSERT_TRUE(last);
  // Indexes 0, 1 and 2 have been answered, the last with no articles at all. It still counts as
  // reached, so the next is 3, the last of four.
  EXPECT_EQ(ArticlePages::pageIndex(*last), 3);
  answer(*last, page({"d"}, 4));
  EXPECT_FALSE(pages.canLoadMore());
  EXPECT_EQ(names(pages), (std::vector<std::string>{"a", "b", "c", "d"}));

  // A count that is no number, or below zero, is no page at all.
  answer(pages.reload(), Json{{"ArticleList", Json::array({{{"Name", "a"}}})}, {"PageInfo", {{"PageCount", "many"}}}});
  EXPECT_EQ(pages.pageCount(), 0);
  EXPECT_FALSE(pages.canLoadMore());
  answer(pages.reload(), page({"a"}, -4));
  // A negative count is taken as 0, so that it cannot upset the comparison with the page reached.
  EXPECT_EQ(pages.pageCount(), 0);
}

// A reply without its list shows the kept first page; the page it answered
// counts as reached, a pull-down's as well as a later page's.
TEST_F(ArticlePagesTest, AReplyWithoutItsListKeepsThePageItAnswered) {
  answer(pages.reload(), page({"a"}, 3));
  // The reply to index 1 brings a page count but no articles. The rows stay those of the first
  // page, yet the next ticket is for index 2 and not for 1 again.
  answer(*pages.nextPage(), Json{{"PageInfo", {{"PageCount", 3}}}});
  EXPECT_EQ(names(pages), std::vector<std::string>{"a"});
  const auto next = pages.nextPage();
  ASSERT_TRUE(next);
  EXPECT_EQ(ArticlePages::pageIndex(*next), 2);
  answer(*next, page({"c"}, 3));
  EXPECT_EQ(names(pages), (std::vector<std::string>{"a", "c"}));
  EXPECT_FALSE(pages.canLoadMore());

  // The reload drops "c" and falls back to the kept first page. Index 0 counts as reached, so the
  // next page is 1 out of the new count of 2.
  answer(pages.reload(), Json{{"PageInfo", {{"PageCount", 2}}}});
  EXPECT_EQ(names(pages), std::vector<std::string>{"a"});
  EXPECT_EQ(ArticlePages::pageIndex(*pages.nextPage()), 1);
}

}  // namespace
