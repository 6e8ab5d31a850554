/*
 * Opens the feedback detail page through the shared registry, with a link that carries a record,
 * and reads back what its labels show and where they stand. The record comes from a JSON entry or
 * from a row of the older list; open() pushes it onto the navigation stack and keeps the page that
 * came up. The tests then find labels by tag in the page's scroll view and check captions,
 * margins, stacking and scrolling.
 */
#include <gtest/gtest.h>

#include "FanKuiXiangQing.h"
#include "FeedbackFixture.h"
#include "GroupBooking.h"
#include "PageRegistry.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {

class FanKuiXiangQingPageTest : public FeedbackFixture {
 protected:
  // Runs the loop's due work before looking at the stack, then casts the top page. If some other
  // page is on top the result is null, so callers assert on it before they use label(), which
  // dereferences page unchecked.
  std::shared_ptr<FanKuiXiangQing> open(const FeedbackRecord& record) {
    PageRegistry::shared().push(FanKuiXiangQingLink{.ContentDict = record}, navigation.get());
    loop().runDue();
    page = std::dynamic_pointer_cast<FanKuiXiangQing>(topPage());
    return page;
  }
  // A feedback list's entry, read as the list reads it.
  std::shared_ptr<FanKuiXiangQing> openEntry(const Json& entry) { return open(FeedbackRecord::from(entry)); }
  std::shared_ptr<ui::Label> label(int tag) const { return page->scrollView()->viewWithTagAs<ui::Label>(tag); }
  std::string text(int tag) const { return label(tag) ? label(tag)->text() : "<none>"; }
  double top(int tag) const { return label(tag)->frame().y(); }

  std::shared_ptr<FanKuiXiangQing> page;
};

TEST_F(FanKuiXiangQingPageTest, ShowsTheMessageAndAnswerUnderTheirCaptions) {
  ASSERT_TRUE(openEntry({{"Content", "车站太远"}, {"QueTime", "2026-12-01 08:00"}, {"AnsContent", "已转交"},
                         {"AnsTime", "2026-12-01 08:10"}}));
  EXPECT_EQ(page->title(), "意见书反馈");
  EXPECT_EQ(barImage(page->navigationItem().rightBarButtonItem()), "iconhome");
  EXPECT_EQ(text(FanKuiXiangQing::kContentTag), "留言内容：车站太远");
  EXPECT_EQ(text(FanKuiXiangQing::kQueTimeTag), "提交时间：2026-12-01 08:00");
  EXPECT_EQ(text(FanKuiXiangQing::kAnswerTag), "留言回复：已转交");
  EXPECT_EQ(text(FanKuiXiangQing::kAnsTimeTag), "反馈时间：2026-12-01 08:10");
  EXPECT_TRUE(transport().requestedUrls().empty());
}

// Mended: the texts began 5 points from the screen's edge; they stand in 15
// points on both sides, as the texts of table cells do.
TEST_F(FanKuiXiangQingPageTest, TheTextsStandInFromTheScreensEdges) {
  ASSERT_TRUE(openEntry({{"Content", std::string(60, 'w')}, {"QueTime", "2026-12-01 08:00"}, {"AnsContent", "已转交"},
                         {"AnsTime", "2026-12-01 08:10"}}));
  for (const int tag : {FanKuiXiangQing::kContentTag, FanKuiXiangQing::kQueTimeTag, FanKuiXiangQing::kAnswerTag,
                        FanKuiXiangQing::kAnsTimeTag}) {
    // Measured in the window, because the labels' own frames are relative to the scroll view that
    // holds them.
    const ui::Rect shown = label(tag)->frameInWindow();
    EXPECT_GE(shown.minX(), 15) << text(tag);
    EXPECT_LE(shown.maxX(), 305) << text(tag);
  }
}

TEST_F(FanKuiXiangQingPageTest, AnUnansweredOrOddRecordShowsNothingAfterTheCaptions) {
  // The answer is an empty string, an array, then absent; the time is null, then absent twice. The
  // bare caption must remain in each case.
  const Json records[] = {
      {{"Content", "车站太远"}, {"AnsContent", ""}, {"AnsTime", nullptr}},
      {{"Content", "车站太远"}, {"AnsContent", Json::array()}},
      {{"Content", "车站太远"}},
  };
  for (const auto& record : records) {
    ASSERT_TRUE(openEntry(record));
    EXPECT_EQ(text(FanKuiXiangQing::kAnswerTag), "留言回复：") << record.dump();
    EXPECT_EQ(text(FanKuiXiangQing::kAnsTimeTag), "反馈时间：") << record.dump();
    navigation->popViewController(false);
  }
}

TEST_F(FanKuiXiangQingPageTest, ALongerMessagePushesTheOtherTextsDown) {
  ASSERT_TRUE(openEntry({{"Content", "短"}}));
  const double shortTop = top(FanKuiXiangQing::kQueTimeTag);
  const double oneLine = label(FanKuiXiangQing::kContentTag)->frame().height();
  navigation->popViewController(false);

  // Three words of 60 letters, parted by spaces, must stand more than two lines high. Whatever
  // height the message gains, the time label moves down by exactly that: at 20 points a line,
  // three lines would push it 40 lower.
  ASSERT_TRUE(openEntry({{"Content", std::string(60, 'x') + " " + std::string(60, 'y') + " " + std::string(60, 'z')}}));
  const double threeLines = label(FanKuiXiangQing::kContentTag)->frame().height();
  EXPECT_GT(threeLines, 2 * oneLine);
  EXPECT_DOUBLE_EQ(top(FanKuiXiangQing::kQueTimeTag) - shortTop, threeLines - oneLine);
  EXPECT_DOUBLE_EQ(top(FanKuiXiangQing::kAnswerTag) - top(FanKuiXiangQing::kQueTimeTag),
                   label(FanKuiXiangQing::kQueTimeTag)->frame().height() + 10);
  EXPECT_DOUBLE_EQ(page->scrollView()->contentSize().height, page->scrollView()->frame().height() + 10)
      << "short texts leave ten points to scroll";
}

TEST_F(FanKuiXiangQingPageTest, TextsLongerThanTheAreaScrollIntoSightWhole) {
  std::string answer;
  // The sentence has 17 characters, so the answer runs to 1020. The assertion below makes sure
  // that this really overflows the scroll view before the scrolling is judged.
  for (int i = 0; i < 60; ++i) answer += "我们已将您的意见转交相关部门处理。";
  ASSERT_TRUE(openEntry({{"Content", "问"}, {"AnsContent", answer}}));
  const auto last = label(FanKuiXiangQing::kAnsTimeTag);
  ASSERT_GT(last->frame().maxY(), page->scrollView()->frame().height());
  // Once the texts overflow, the last label's lower edge sets the content height, again with ten
  // points to spare.
  EXPECT_DOUBLE_EQ(page->scrollView()->contentSize().height, last->frame().maxY() + 10);

  // Four drags of 300 points upwards give 1200 points of finger travel; the two seconds after them
  // let the scrolling settle before the frame is read.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(driver.drag({160, 450}, {0, -300}, 0.5)) << driver.lastError();
  advance(2);
  EXPECT_LE(last->frameInWindow().maxY(), ui::Window::kScreenHeight) << "a finger cannot reach the last text";
}

TEST_F(FanKuiXiangQingPageTest, ARowOfTheOlderListShowsItsQuestionAndAnswer) {
  ASSERT_TRUE(open(GroupBooking::detailRecord({"末班车几点", "22:30"})));
  EXPECT_EQ(text(FanKuiXiangQing::kContentTag), "留言内容：末班车几点");
  EXPECT_EQ(text(FanKuiXiangQing::kAnswerTag), "留言回复：22:30");
}

}  // namespace
