/*
 * Opens the detail page of one lost-goods notice and checks its lines, their margins, its
 * scrolling and its menu. Each test builds the notice as JSON, and openDetail turns it into a
 * record and passes it in the page's link. Where the city matters, useCity sets it before the page
 * opens, because it decides whether the three contact lines show. The checks then read the page's
 * labels directly or ask the driver what is on the screen.
 */
#include <gtest/gtest.h>

#include "LostGoodsFixture.h"
#include "ShiWuZhaoLingListDetailViewController.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {

class ShiWuZhaoLingListDetailPageTest : public LostGoodsFixture {
 protected:
  std::shared_ptr<ShiWuZhaoLingListDetailViewController> openDetail(const Json& notice) {
    // A page of another type comes back as null from this cast.
    return std::dynamic_pointer_cast<ShiWuZhaoLingListDetailViewController>(
        open(ShiWuZhaoLingListDetailViewControllerLink{.ContentDict = LostGoodsRecord::from(notice)}));
  }
  void useCity(const std::string& city) {
    useConfig(Json{{"SERVERURL", kServer}, {"AppName", "Zuvivudo"}, {"ChooseCity", city}});
  }
};

TEST_F(ShiWuZhaoLingListDetailPageTest, TheCityDecidesWhetherTheContactLinesShow) {
  struct Case {
    const char* city;
    bool contacts;
  };
  for (const Case& c : {Case{"Qarnel市", false}, Case{"南京市", true}}) {
    SCOPED_TRACE(c.city);
    useCity(c.city);
    auto page = openDetail(notice(7, "1"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "失物详情");
    for (const char* line :
         {"物品名称：物品7", "拾取线路：7路", "物品描述：描述7", "拾取日期：2026-12-08", "是否领取：已领取"}) {
      EXPECT_TRUE(driver.isTextShown(line)) << line;
    }
    for (const char* line : {"拾取人：司机7", "联系方式：02555507", "联系地址：站务室7"}) {
      EXPECT_EQ(driver.isTextShown(line), c.contacts) << line;
    }
    // Takes the page off again, so the second city starts from the same stack.
    navigation->popViewController(false);
  }
}

// Mended: the lines began 5 points from the screen's edge; they stand in 15
// points on both sides, as the texts of table cells do.
TEST_F(ShiWuZhaoLingListDetailPageTest, TheLinesStandInFromTheScreensEdges) {
  useCity("南京市");
  auto page = openDetail(notice(7, "1"));
  ASSERT_TRUE(page);
  int lines = 0;
  for (const auto& view : page->scrollView()->subviews()) {
    const auto line = std::dynamic_pointer_cast<ui::Label>(view);
    if (!line) continue;
    ++lines;
    EXPECT_GE(line->frameInWindow().minX(), 15) << line->text();
    EXPECT_LE(line->frameInWindow().maxX(), 305) << line->text();
  }
  // Five lines plus the three contact lines of 南京市. Without this count the loop would pass even if
  // it found no label.
  EXPECT_EQ(lines, 8);
}

TEST_F(ShiWuZhaoLingListDetailPageTest, ALongDescriptionWrapsAndAFingerScrollsToTheLastLine) {
  std::string description;
  for (int i = 0; i < 30; ++i) description += "黑色双肩包一个，内有雨伞、钥匙和一本书。";
  Json entry = notice(1, "1");
  entry["GoodsDescribe"] = description;
  auto page = openDetail(entry);
  ASSERT_TRUE(page);
  const auto line = [&page](const std::string& text) -> std::shared_ptr<ui::View> {
    for (const auto& view : page->scrollView()->subviews()) {
      if (view->displayedText() == text) return view;
    }
    return nullptr;
  };
  const auto describe = line("物品描述：" + description);
  const auto last = line("是否领取：已领取");
  ASSERT_TRUE(describe && last);
  // The text is 30 times a sentence of 20 characters, 600 in all, so it must stand taller than 10
  // lines of 14 points.
  EXPECT_GT(describe->frame().height(), 10 * 14) << "the description is cut to fewer lines than it needs";
  const auto& scroll = page->scrollView();
  EXPECT_EQ(scroll->contentSize().height, last->frame().maxY() + 10);

  // The last line has to begin below the screen, or the check after the drags would pass without
  // any scrolling.
  ASSERT_GT(last->frameInWindow().maxY(), ui::Window::kScreenHeight);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(driver.drag({160, 450}, {0, -300}, 0.5)) << driver.lastError();
  advance(2);
  EXPECT_LE(last->frameInWindow().maxY(), ui::Window::kScreenHeight) << "the last line stays out of reach";
}

TEST_F(ShiWuZhaoLingListDetailPageTest, TheMenuIsThereFromTheStartAndSharesAllEightLines) {
  useCity("Qarnel市");
  Json entry = notice(3);
  // Two ways for a value to be absent, a missing key and a null. Both must be shared as a label
  // with nothing after it.
  entry.erase("Telephone");
  entry["AddressInfo"] = nullptr;
  auto page = openDetail(entry);
  ASSERT_TRUE(page->menu());

  ASSERT_TRUE(chooseMenuItem(page->menu(), 1));
  ASSERT_EQ(feedbackOpened().size(), 1u);
  EXPECT_EQ(feedbackOpened()[0].Text, "#对失物招领的意见#:");
  navigation->popViewController(false);

  ASSERT_TRUE(chooseMenuItem(page->menu(), 0));
  ASSERT_TRUE(driver.pressAlertButton("文字分享")) << driver.lastError();
  ASSERT_TRUE(driver.pressAlertButton("微信好友")) << driver.lastError();
  // The collector's line is shared although this city hides it on the page.
  EXPECT_NE(sharedTexts().find("失物招领信息：物品3\r\n拾取线路：3路\r\n物品描述：描述3\r\n拾取日期：2026-12-04\r\n"
                               "拾取人：司机3\r\n联系方式：\r\n联系地址：\r\n是否领取：未领取\r\n"),
            std::string::npos);
}

}  // namespace
