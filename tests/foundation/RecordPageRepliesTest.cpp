/*
 * Checks how RecordPageReplies turns the service's replies into a list's rows. reload() and
 * nextPage() hand out a request, answer() or failure() takes it back, and the Outcome tells
 * whether the result was applied, whether it failed and whether the list is now empty.
 */
#include <gtest/gtest.h>

#include "NewsRecord.h"
#include "RecordPageReplies.h"

namespace {

// What a reply does to the rows, view-free: only an array is a page, and
// only its entries that read as records of the list's kind are rows.
TEST(RecordPageRepliesTest, OnlyAnArrayIsAPageAndOnlyItsRecordsAreRows) {
  struct Case {
    const char* reply;
    bool failed;
    std::size_t rows;
  };
  const Case cases[] = {{R"([{"ID":"1"},2,"x",null,{"ID":"2"}])", false, 2},
                        {R"([{},{"Title":"无号"},{"ID":""},{"ID":null},{"ID":[1]},{"ID":7}])", false, 2},
                        {R"([{},null,3])", false, 0},
                        {"[]", false, 0},
                        {R"({"ID":"1"})", true, 1},
                        {"\"busy\"", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    RecordPageReplies<NewsRecord> pages(1);
    // Every case starts with one row. A page replaces it, so the first reply's five entries leave
    // two rows, while a failed reply keeps it and the count stays 1.
    pages.answer(pages.reload(), Json::array({Json{{"ID", "0"}}}), "");
    const PageReplies::Outcome outcome = pages.answer(pages.reload(), Json::parse(c.reply), c.reply);
    EXPECT_TRUE(outcome.applied);
    EXPECT_EQ(outcome.failed, c.failed);
    EXPECT_EQ(pages.rows().size(), c.rows);
    EXPECT_EQ(outcome.empty, c.rows == 0);
  }
}

TEST(RecordPageRepliesTest, AFailureKeepsTheRowsAndTheSamePageIsAskedAgain) {
  RecordPageReplies<NewsRecord> pages(2);
  pages.answer(pages.reload(), Json::array({Json{{"ID", "1"}}, Json{{"ID", "2"}}}), "");
  const auto second = pages.nextPage();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->page, 2);
  const PageReplies::Outcome outcome = pages.failure(*second);
  EXPECT_TRUE(outcome.applied && outcome.failed && !outcome.empty);
  EXPECT_EQ(pages.rows().size(), 2u);
  const auto again = pages.nextPage();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->page, 2);
  // Both requests ask for page 2, so the page number alone cannot tell the old one from the new.
  EXPECT_FALSE(pages.failure(*second).applied) << "a superseded request's failure is not the list's concern";
}

}  // namespace
