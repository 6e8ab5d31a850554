/*
 * Opens the tips page for several topics and checks its numbering, icons, spacing and title bar.
 * The open helper pushes the page through the registry and stores it in a field, and the other
 * helpers read the scroll view of that stored page, so they work only after open. They tell
 * numbers, texts and icons apart by their left edge and return them in subview order. The last
 * test covers a page above hiding the bar and the bar's return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FeedbackFixture.h"
#include "NavigationBars.h"
#include "PageRegistry.h"
#include "Tips.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/TextLayout.h"

namespace {

class TipsPageTest : public FeedbackFixture {
 protected:
  // Leaves null in the field when the top page is not a tips page, which the tests assert on at
  // once.
  std::shared_ptr<Tips> open(const std::string& topic) {
    PageRegistry::shared().push(TipsLink{.tipstype = topic}, navigation.get());
    loop().runDue();
    page = std::dynamic_pointer_cast<Tips>(topPage());
    return page;
  }
  // The left edge is compared exactly, so a label belongs to a column only when it was placed at
  // that very value.
  std::vector<std::shared_ptr<ui::Label>> labelsAt(double x) const {
    std::vector<std::shared_ptr<ui::Label>> found;
    for (const auto& child : page->scrollview()->subviews()) {
      auto label = std::dynamic_pointer_cast<ui::Label>(child);
      if (label && label->frame().x() == x) found.push_back(label);
    }
    return found;
  }
  std::vector<std::string> numbers() const {
    std::vector<std::string> texts;
    for (const auto& label : labelsAt(0)) texts.push_back(label->text());
    return texts;
  }
  // A tip without an icon still has an image view here and gives an empty name, so position i in
  // the result belongs to tip i.
  std::vector<std::string> icons() const {
    std::vector<std::string> names;
    for (const auto& child : page->scrollview()->subviews()) {
      auto image = std::dynamic_pointer_cast<ui::ImageView>(child);
      if (image && image->frame().x() == Tips::kIconLeft) names.push_back(image->image().name());
    }
    return names;
  }
  std::shared_ptr<ui::View> bar() const { return page->navigationItem().titleView(); }

  std::shared_ptr<Tips> page;
};

TEST_F(TipsPageTest, WithoutATopicTheTwelveGeneralTipsAreNumberedUnderTheTitleBar) {
  ASSERT_TRUE(open(""));
  ASSERT_TRUE(bar());
  EXPECT_EQ(bar()->tag(), NavigationBars::kOldBarTag);
  bool titled = false;
  for (const auto& child : bar()->subviews())
    if (auto label = std::dynamic_pointer_cast<ui::Label>(child)) titled = titled || label->text() == "小贴士";
  EXPECT_TRUE(titled);
  EXPECT_TRUE(page->navigationItem().hidesBackButton());
  EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  const auto texts = labelsAt(Tips::kTextLeft);
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[0]->text(), "离线地图可帮您减少访问流量，需在系统设置中下载后使用。");
  EXPECT_EQ(icons()[1], "favorites_btn.png");
  EXPECT_EQ(icons()[0], "");
}

TEST_F(TipsPageTest, EachTipStartsTenPointsBelowTheSeparatorOfTheOneBefore) {
  ASSERT_TRUE(open("tipsroudplan"));
  const auto texts = labelsAt(Tips::kTextLeft);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_DOUBLE_EQ(texts[0]->frame().y(), Tips::kTop);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Font, wrapping and the width of 250 together decide the height that is needed. The label may
    // be taller than that but not shorter.
    const ui::TextStyle style{ui::Font::system(13), ui::Color::grayColor(), ui::TextAlignment::Left,
                              ui::LineBreakMode::WordWrap, 0};
    EXPECT_GE(texts[i]->frame().height(), ui::TextLayout::measure(texts[i]->text(), style, {250, 0}).height)
        << "the whole paragraph fits its label";
  }
  // The separator lies 10 points below the text, rounded down to a whole point. If a text ended at
  // 70.4, the separator would be at 80 and the next tip at 90; after the last tip, the content
  // would end at 190.
  const double secondBottom = std::floor(texts[1]->frame().maxY() + 10);
  EXPECT_DOUBLE_EQ(texts[2]->frame().y(), secondBottom + 10);
  const double lastBottom = std::floor(texts[2]->frame().maxY() + 10);
  EXPECT_DOUBLE_EQ(page->scrollview()->contentSize().height, lastBottom + 110);
  EXPECT_EQ(icons(), (std::vector<std::string>{"export_btn.png", "", "slide.png"}));
}

TEST_F(TipsPageTest, OneTipTopicsAndUnknownTopics) {
  ASSERT_TRUE(open("tipsstationinfo"));
  EXPECT_EQ(numbers(), std::vector<std::string>{"1"});
  EXPECT_EQ(icons(), std::vector<std::string>{""});
  navigation->popViewController(false);

  ASSERT_TRUE(open("没有这个"));
  EXPECT_TRUE(numbers().empty());
  // With no tips nothing is added to the 110 points of room at the bottom.
  EXPECT_DOUBLE_EQ(page->scrollview()->contentSize().height, 110);
  EXPECT_TRUE(bar()) << "the bar stays on an empty page";
}

TEST_F(TipsPageTest, LeavingTakesTheBarOffAndTheBackButtonPops) {
  ASSERT_TRUE(open("tipsfavorites"));
  auto tips = page;
  // Pushed directly and not through open, so the stored page is still the first one while another
  // covers it.
  PageRegistry::shared().push(TipsLink{.tipstype = "tipsroudplandetail"}, navigation.get());
  loop().runDue();
  EXPECT_FALSE(tips->navigationItem().titleView()) << "a hidden tips page leaves the bar to the page above";
  EXPECT_FALSE(tips->navigationItem().hidesBackButton());

  navigation->popViewController(false);
  loop().runDue();
  ASSERT_EQ(topPage(), tips);
  page = tips;
  ASSERT_TRUE(bar()) << "coming back puts it on again";
  std::shared_ptr<ui::Button> back;
  for (const auto& child : bar()->subviews())
    if (auto button = std::dynamic_pointer_cast<ui::Button>(child)) back = button;
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->isHidden());
  // Fires the button's own action, so the test fails if nothing is attached to it.
  back->sendActions(ui::ControlEvent::TouchUpInside);
  loop().runDue();
  EXPECT_NE(topPage(), tips);
}

}  // namespace
