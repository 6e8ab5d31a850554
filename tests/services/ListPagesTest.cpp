#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AdPages.h"
#include "ArticlePages.h"
#include "FeedbackPages.h"
#include "LostGoodsPages.h"
#include "NewsRecord.h"
#include "RecordPageReplies.h"
#include "TestEnvironment.h"

namespace {

Json repeated(const Json& entry, int count) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i) list.push_back(entry);
  return list;
}

// Answers the ticket with the reply and says whether another page may follow.
bool offersMoreAfter(PageReplies& pages, const PageReplies::Ticket& ticket, const Json& reply) {
  EXPECT_TRUE(pages.answer(ticket, reply, reply.dump()).applied);
  return pages.canLoadMore() && pages.nextPage().has_value();
}

class ListPagesTest : public HeadlessTest {};

// Mended: a page was full by the rows kept of it, so a full page holding
// an entry that makes no row ended the list early. It is full by the
// entries the service sent.
TEST_F(ListPagesTest, APageIsFullByItsEntriesNotByTheRowsKeptOfIt) {
  const Json junk = Json::object();
  struct Case {
    const char* list;
    std::function<bool()> fullPageWithJunk;
  };
  const Case cases[] = {
      {"news, one a page",
       [&] {
         RecordPageReplies<NewsRecord> pages(1);
         return offersMoreAfter(pages, pages.reload(), Json::array({junk}));
       }},
      {"lost goods, one a page",
       [&] {
         LostGoodsPages pages;
         return offersMoreAfter(pages, pages.reload(), Json::array({nullptr}));
       }},
      {"feedback, ten a page",
       [&] {
         FeedbackPages pages;
         Json page = repeated(Json{{"Content", "挤"}}, 9);
         page.push_back(junk);
         return offersMoreAfter(pages, pages.reload(), page);
       }},
      {"ads, five a page",
       [&] {
         AdPages pages;
         Json data = repeated(Json{{"adid", "8"}}, 4);
         data.push_back(3);
         return offersMoreAfter(pages, pages.reload(), Json{{"success", true}, {"data", data}});
       }},
      {"articles, as many as the first page",
       [&] {
         ArticlePages pages;
         const auto articles = [](Json list) { return Json{{"ArticleList", list}, {"PageInfo", {{"PageCount", 5}}}}; };
         offersMoreAfter(pages, pages.reload(), articles(repeated(Json{{"Name", "a"}}, 3)));
         Json second = repeated(Json{{"Name", "b"}}, 2);
         second.push_back(junk);
         return offersMoreAfter(pages, *pages.nextPage(), articles(second));
       }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.fullPageWithJunk()) << c.list;
}

}  // namespace
