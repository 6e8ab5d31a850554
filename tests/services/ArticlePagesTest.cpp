#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArticlePages.h"
#include "PublicMethod.h"
#include "TestEnvironment.h"

namespace {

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
    return pages.answer(ticket, reply, reply.dump());
  }
  ArticlePages pages;
};

TEST_F(ArticlePagesTest, EachReplyGoesToThePageItAskedFor) {
  ASSERT_TRUE(answer(pages.reload(), page({"a"}, 3)).applied);
  const auto second = pages.nextPage();
  ASSERT_TRUE(second);
  EXPECT_EQ(ArticlePages::pageIndex(*second), 1);
  EXPECT_TRUE(answer(*second, page({"b"}, 3)).applied);
  EXPECT_EQ(names(pages), (std::vector<std::string>{"a", "b"}));
  // The first page stays the one stored, whatever came after it.
  EXPECT_EQ(PublicMethod::getObjectForKey(ArticlePages::kStoreKey), Value(Json(page({"a"}, 3).dump())));
}

TEST_F(ArticlePagesTest, ASupersededReplyArrivingLateChangesNothing) {
  answer(pages.reload(), page({"a"}, 3));
  const auto slowSecondPage = *pages.nextPage();
  const auto reload = pages.reload();
  answer(reload, page({"new"}, 3));

  const auto late = answer(slowSecondPage, page({"stale"}, 3));
  EXPECT_FALSE(late.applied);
  EXPECT_FALSE(pages.failure(slowSecondPage).applied);
  EXPECT_EQ(names(pages), std::vector<std::string>{"new"});
  EXPECT_EQ(ArticlePages::pageIndex(*pages.nextPage()), 1) << "the page after the newest list";
}

TEST_F(ArticlePagesTest, NoNextPageWhileTheFirstIsLoadingOrPastThePageCount) {
  const auto first = pages.reload();
  EXPECT_FALSE(pages.nextPage());
  answer(first, page({"a"}, 2));
  answer(*pages.nextPage(), page({"b"}, 2));
  EXPECT_FALSE(pages.canLoadMore());
  EXPECT_FALSE(pages.nextPage());

  // A page shorter than the first is the last, whatever the count says.
  answer(pages.reload(), page({"a", "b"}, 5));
  answer(*pages.nextPage(), page({"c"}, 5));
  EXPECT_FALSE(pages.nextPage());
  EXPECT_EQ(names(pages), (std::vector<std::string>{"a", "b", "c"}));

  // A count that is no number, or below zero, is no page at all.
  answer(pages.reload(), Json{{"ArticleList", Json::array({{{"Name", "a"}}})}, {"PageInfo", {{"PageCount", "many"}}}});
  EXPECT_EQ(pages.pageCount(), 0);
  EXPECT_FALSE(pages.canLoadMore());
  answer(pages.reload(), page({"a"}, -4));
  EXPECT_EQ(pages.pageCount(), 0);
}

}  // namespace
