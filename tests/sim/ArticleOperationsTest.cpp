/*
 * Checks how the article list is cut into pages, building a new handler and feedback book for each
 * query so that no state carries over.
 */
#include "SimTestCity.h"
#include "bus/BusServiceHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bussim;

namespace {

Json articlePage(const std::string &query) {
    FeedbackBook feedback;
    BusServiceHandler handler{sharedTestCity(), feedback};
    const auto reply = handler.handle("Query_ArticleList", QueryParameters::parse(query), RequestContext{});
    EXPECT_TRUE(reply.has_value());
    return reply ? parsedBody(*reply) : Json();
}

TEST(ArticleOperationsTest, PagesCountFromZeroAndTheLastOneIsShort) {
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"PageIndex=0", 10}, {"Type=1&PageIndex=2", 5}, {"PageIndex=3", 0}, {"PageIndex=-1", 0}, {"", 0}, {"PageIndex=x", 0}};
    for (const auto &[query, count] : cases) {
        const Json page = articlePage(query);
        ASSERT_TRUE(page["ArticleList"].is_array()) << query;
        EXPECT_EQ(page["ArticleList"].size(), count) << query;
        EXPECT_EQ(page["PageInfo"]["PageCount"], 3) << query;
    }
    const Json first = articlePage("PageIndex=0");
    const Json last = articlePage("PageIndex=2");
    EXPECT_EQ(first["ArticleList"][0]["ID"], "1");
    EXPECT_TRUE(first["ArticleList"][0]["Name"].get<std::string>().starts_with("第1篇 "));
    // Page 2 skips 20 articles, so its entry at index 4 is number 25, the last.
    EXPECT_EQ(last["ArticleList"][4]["ID"], "25");
}

} // namespace
