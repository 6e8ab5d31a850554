/*
 * Exercises alerts and action sheets through a delegate that logs each call as one string, so that
 * a single vector comparison checks the callbacks, their order, the sender's tag and the button
 * index together. Buttons are pressed on the alert itself or through the fixture's driver. The two
 * differ in timing: pressButton leaves the dismissal pending until the loop runs, while the
 * driver's presses run the loop as well.
 */
#include "UiFixture.h"
#include "ui/ActionSheet.h"
#include "ui/AlertView.h"

#include <gtest/gtest.h>

namespace {

using ui::ActionSheet;
using ui::AlertView;

struct AlertLog : ui::AlertViewDelegate, ui::ActionSheetDelegate {
  // Entries have the form "what tag:index", so "clicked 7:1" is button 1 of the alert tagged 7.
  std::vector<std::string> events;
  void clickedButtonAtIndex(AlertView& alert, int index) override { note("clicked", alert.tag(), index); }
  void didDismissWithButtonIndex(AlertView& alert, int index) override { note("dismissed", alert.tag(), index); }
  void clickedButtonAtIndex(ActionSheet& sheet, int index) override { note("sheet clicked", sheet.tag(), index); }
  void didDismissWithButtonIndex(ActionSheet& sheet, int index) override { note("sheet dismissed", sheet.tag(), index); }
  void note(const std::string& what, int tag, int index) {
    events.push_back(what + " " + std::to_string(tag) + ":" + std::to_string(index));
  }
};

class AlertTest : public UiFixture {
 protected:
  std::shared_ptr<AlertLog> delegate = std::make_shared<AlertLog>();
};

TEST_F(AlertTest, ButtonIndicesFollowThePlatformOrder) {
  auto alert = AlertView::make("选择分享方式", "", delegate, "取消", {"文字分享", "截图分享"});
  // In an alert the cancel button takes index 0 and the others follow it, which makes "截图分享"
  // number 2.
  EXPECT_EQ(alert->cancelButtonIndex(), 0);
  EXPECT_EQ(alert->firstOtherButtonIndex(), 1);
  EXPECT_EQ(alert->buttonTitle(2), "截图分享");

  // A sheet puts cancel last instead: destructive 0, the two others 1 and 2, cancel 3.
  auto sheet = ActionSheet::make("", delegate, "取消", "删除", {"二维码下载", "Tavelo公众号"});
  EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
  EXPECT_EQ(sheet->indexOfButton("Tavelo公众号"), 2);
  EXPECT_EQ(sheet->cancelButtonIndex(), 3);

  // An empty title makes no button, so the others move up to start at 0 and the cancel index is
  // -1.
  auto plain = ActionSheet::make("", delegate, "", "", {"二维码下载", "Tavelo公众号"});
  EXPECT_EQ(plain->cancelButtonIndex(), -1);
  EXPECT_EQ(plain->indexOfButton("二维码下载"), 0);
}

TEST_F(AlertTest, APressReportsTheIndexThenTheDismissalOnTheNextPass) {
  auto alert = AlertView::make("温馨提示", "您是否关闭已设置的到站提醒", delegate, "是", {"取消"});
  alert->setTag(7);
  alert->show();
  EXPECT_TRUE(driver.isAlertShown("温馨提示"));
  EXPECT_TRUE(driver.isAlertShown("您是否关闭已设置的到站提醒"));
  EXPECT_TRUE(driver.isTextShown("取消"));

  alert->pressButton(1);
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"clicked 7:1"}));
  EXPECT_FALSE(driver.isAlertShown("温馨提示"));
  // Only this pass of the loop delivers the dismissal, although the alert has already left the
  // screen.
  loop().runDue();
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"clicked 7:1", "dismissed 7:1"}));
}

TEST_F(AlertTest, BlockCallbacksRunWithTheirButton) {
  std::vector<std::string> ran;
  // With an empty cancel title the first added button gets index 0 and "稍后" index 1. A button's
  // own block runs before the common handler.
  auto alert = AlertView::make("到站提醒", "快到了", {}, "");
  alert->addButton("确定", [&] { ran.push_back("ok block"); });
  alert->addButton("稍后", [&] { ran.push_back("later block"); });
  alert->setHandler([&](int index) { ran.push_back("handler " + std::to_string(index)); });
  alert->show();
  ASSERT_TRUE(driver.pressAlertButton("稍后"));
  EXPECT_EQ(ran, (std::vector<std::string>{"later block", "handler 1"}));
  EXPECT_FALSE(driver.pressAlertButton("确定"));  // gone with the first press
}

TEST_F(AlertTest, ASheetShownInAViewTellsItsDelegate) {
  auto view = std::make_shared<ui::View>(ui::Window::screenBounds());
  window->addSubview(view);
  auto sheet = ActionSheet::make("", delegate, "", "", {"二维码下载", "Tavelo公众号"});
  sheet->setTag(1110);
  sheet->showInView(*view);
  ASSERT_TRUE(driver.tapText("Tavelo公众号"));
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"sheet clicked 1110:1", "sheet dismissed 1110:1"}));
}

TEST_F(AlertTest, ADelegateThatIsGoneIsNotCalled) {
  auto alert = AlertView::make("提示", "", delegate, "确定");
  alert->show();
  // Expiry shows that the fixture held the last strong reference. The press below must then close
  // the alert with nobody to tell.
  std::weak_ptr<AlertLog> weak = delegate;
  delegate.reset();
  EXPECT_TRUE(weak.expired());  // the alert does not keep its delegate alive
  ASSERT_TRUE(driver.pressAlertButton("确定"));
  EXPECT_FALSE(driver.isAlertShown("提示"));
}

TEST_F(AlertTest, NewerAlertsComeFirst) {
  auto older = AlertView::make("旧", "", delegate, "确定");
  older->setTag(1);
  auto newer = AlertView::make("新", "", delegate, "确定");
  newer->setTag(2);
  older->show();
  newer->show();
  // Both alerts carry the same button title, so only the tags in the log tell which one was hit:
  // first 2, then 1 once the newer alert is out of the way.
  ASSERT_TRUE(driver.pressAlertButton("确定"));
  ASSERT_TRUE(driver.tapText("确定"));
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"clicked 2:0", "dismissed 2:0", "clicked 1:0", "dismissed 1:0"}));
}

}  // namespace
