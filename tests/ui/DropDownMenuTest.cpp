/*
 * Opens, closes and taps a two-entry drop-down menu, with animation time moved on by advance(),
 * and checks its states, its layout and the order of its callbacks. The entry action and the close
 * handler both write to one log, so a test reads from it what ran and in which order. Each
 * transition has to be advanced in full before the next call can take effect.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/DropDownMenu.h"

namespace {

class DropDownMenuTest : public UiFixture {
 protected:
  DropDownMenuTest() {
    host = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 568});
    window->addSubview(host);
    std::vector<ui::DropDownMenuItem> items(2);
    items[0].title = "设置";
    // The state is read when the action runs, not when it is set: "before" stands for any state
    // but Closed, so the entry tells which side of the closing it ran on.
    items[0].action = [this](const ui::DropDownMenuItem&) { log.push_back("action:" + std::string(menuOpen())); };
    items[1].title = "关于";
    menu = ui::DropDownMenu::make(std::move(items));
    menu->setCloseCompletionHandler([this](ui::DropDownMenu&) { log.push_back("closed"); });
  }
  const char* menuOpen() const { return menu->state() == ui::DropDownMenu::State::Closed ? "after" : "before"; }
  // The time one opening or closing takes, bounce included.
  static constexpr double kTransition = 0.3 + 0.2;

  std::shared_ptr<ui::View> host;
  std::shared_ptr<ui::DropDownMenu> menu;
  std::vector<std::string> log;
};

TEST_F(DropDownMenuTest, IgnoresShowAndCloseWhileItAnimates) {
  menu->showFromRect({0, 64, 320, 504}, host);
  menu->close();
  EXPECT_EQ(menu->state(), ui::DropDownMenu::State::Opening);
  advance(kTransition);
  ASSERT_TRUE(menu->isOpen());
  menu->close();
  menu->showFromRect({0, 64, 320, 504}, host);
  EXPECT_EQ(menu->state(), ui::DropDownMenu::State::Closing);
  advance(kTransition);
  EXPECT_EQ(menu->state(), ui::DropDownMenu::State::Closed);
  EXPECT_FALSE(menu->containerView());
  EXPECT_TRUE(host->subviews().empty());
  // One entry shows that the close() made during the opening never ran to its end, and that the
  // show made during the closing started no second round.
  EXPECT_EQ(log, std::vector<std::string>{"closed"});
}

TEST_F(DropDownMenuTest, ByDefaultAChosenEntryActsOnceTheMenuHasClosed) {
  menu->showFromRect({0, 64, 320, 504}, host);
  advance(kTransition);
  ASSERT_TRUE(driver.tapText("设置")) << driver.lastError();
  EXPECT_TRUE(log.empty());
  advance(kTransition);
  EXPECT_EQ(log, (std::vector<std::string>{"action:after", "closed"}));
}

TEST_F(DropDownMenuTest, WithoutWaitingTheActionRunsAsTheMenuStartsClosing) {
  menu->style().waitUntilAnimationIsComplete = false;
  menu->showFromRect({0, 64, 320, 504}, host);
  advance(kTransition);
  ASSERT_TRUE(driver.tapText("设置")) << driver.lastError();
  EXPECT_EQ(log, std::vector<std::string>{"action:before"});
  advance(kTransition);
  EXPECT_EQ(log, (std::vector<std::string>{"action:before", "closed"}));
}

TEST_F(DropDownMenuTest, EntriesStackUnderTheRectanglesTopEdge) {
  menu->showFromRect({0, 64, 320, 504}, host);
  EXPECT_EQ(menu->menuHeight(), 32 + 1 + 32);
  EXPECT_EQ(menu->containerView()->frame(), (ui::Rect{0, 64, 320, 504}));
  auto about = driver.findText("关于");
  ASSERT_TRUE(about);
  // The second entry starts below the first entry's 32 points and the 1 point between them: 64 +
  // 32 + 1 = 97.
  EXPECT_EQ(about->frameInWindow().y(), 64 + 33);
}

}  // namespace
