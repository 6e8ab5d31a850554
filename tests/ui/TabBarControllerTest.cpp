/*
 * Tests how a tab bar controller lays out its pages, moves the appearance hooks between them and
 * releases them. The fixture builds three pages that append to one shared log; a test typically
 * shows the controller, empties the log with takeLog, changes the selection or the pages, then
 * compares the entries written since. Expected frames are worked out for an area of 320 by 568
 * points with a bar 49 points high.
 */
#include "UiFixture.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::TabBarController;

// A page that writes its hooks into a shared log, as "name:hook".
class TabPage : public ui::ViewController {
 public:
  TabPage(std::string name, std::shared_ptr<std::vector<std::string>> log)
      : name_(std::move(name)), log_(std::move(log)) {
    setTitle(name_);
  }

 protected:
  void viewWillAppear(bool) override { note("willAppear"); }
  void viewDidAppear(bool) override { note("didAppear"); }
  void viewWillDisappear(bool) override { note("willDisappear"); }
  void viewDidDisappear(bool) override { note("didDisappear"); }
  void viewControllerWillBeReleased() override { note("released"); }

 private:
  void note(const std::string& hook) { log_->push_back(name_ + ":" + hook); }

  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

class TabBarControllerTest : public UiFixture {
 protected:
  // The default initialisers of log, pages and tabs have run before this body, so the pages can
  // already take the log.
  TabBarControllerTest() {
    for (const char* name : {"公交", "导乘", "更多"}) pages.push_back(std::make_shared<TabPage>(name, log));
    tabs->setViewControllers({pages.begin(), pages.end()});
  }

  // Empties the vector in place rather than replacing it, because the pages hold a pointer to that
  // same vector.
  std::vector<std::string> takeLog() {
    auto taken = *log;
    log->clear();
    return taken;
  }

  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  std::vector<std::shared_ptr<TabPage>> pages;
  std::shared_ptr<TabBarController> tabs = std::make_shared<TabBarController>();
};

TEST_F(TabBarControllerTest, TheSelectedPageLiesAboveTheBarAndBeneathWhatIsAddedOverIt) {
  show(tabs);
  EXPECT_EQ(tabs->selectedIndex(), 0);
  EXPECT_EQ(driver.topPageTitle(), "公交");
  const auto& bar = tabs->tabBar();
  EXPECT_EQ(bar->frame(), (ui::Rect{0, 568 - 49, 320, 49}));
  EXPECT_EQ(pages[0]->view()->frame(), (ui::Rect{0, 0, 320, 568 - 49}));

  auto overBar = std::make_shared<ui::ImageView>(bar->frame());
  tabs->view()->addSubview(overBar);
  // The new page has to go in at index 0, not at the end of the subviews, or it would cover the
  // bar and the overlay.
  tabs->setSelectedIndex(2);
  EXPECT_EQ(driver.topPageTitle(), "更多");
  const auto& shown = tabs->view()->subviews();
  ASSERT_EQ(shown.size(), 3u) << "the page shown before has left the view";
  EXPECT_EQ(shown[0], pages[2]->view());
  EXPECT_EQ(shown[1], bar);
  EXPECT_EQ(shown[2], overBar);
  EXPECT_EQ(pages[0]->view()->superview(), nullptr);
}

TEST_F(TabBarControllerTest, ChangingTheSelectionMovesTheAppearanceFromPageToPage) {
  show(tabs);
  takeLog();
  tabs->setSelectedIndex(1);
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"公交:willDisappear", "导乘:willAppear", "公交:didDisappear", "导乘:didAppear"}));
  // 1 is already selected, 3 is one past the last page and -1 lies before the first; none may
  // change the selection or fire a hook.
  for (const int unchanged : {1, 3, -1}) {
    tabs->setSelectedIndex(unchanged);
    EXPECT_EQ(tabs->selectedIndex(), 1) << unchanged;
  }
  EXPECT_TRUE(log->empty());
}

// Selects each page in turn while it appears itself, then the first again.
class SelectingOnAppearance : public TabBarController {
 protected:
  // Runs inside the controller's own appearance, when the first page has had willAppear but not
  // yet didAppear.
  void viewDidAppear(bool) override {
    for (int index : {1, 2, 0}) setSelectedIndex(index);
  }
};

TEST_F(TabBarControllerTest, ASelectionMadeWhileTheControllerAppearsLeavesEachPageAppearedOnce) {
  auto selecting = std::make_shared<SelectingOnAppearance>();
  selecting->setViewControllers({pages.begin(), pages.end()});
  show(selecting);
  // Three changes give four entries each after the opening willAppear, 13 in all. 公交 gets
  // willAppear twice but didAppear once, because its first appearance is cut short.
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"公交:willAppear", "公交:willDisappear", "导乘:willAppear", "公交:didDisappear",
                                      "导乘:didAppear", "导乘:willDisappear", "更多:willAppear", "导乘:didDisappear",
                                      "更多:didAppear", "更多:willDisappear", "公交:willAppear", "更多:didDisappear",
                                      "公交:didAppear"}));
  EXPECT_TRUE(pages[0]->isVisible());
  EXPECT_FALSE(pages[1]->isVisible());
}

TEST_F(TabBarControllerTest, OnAStackItsPagesFindTheStackAndAreReleasedWithTheController) {
  auto home = std::make_shared<TabPage>("首页", log);
  auto navigation = std::make_shared<ui::NavigationController>(home);
  show(navigation);
  navigation->pushViewController(tabs, false);
  EXPECT_EQ(pages[0]->navigationController(), navigation);
  // The page area starts 64 points down, leaving 568 - 64 = 504; the bar then starts at 504 - 49 =
  // 455 within it.
  EXPECT_EQ(tabs->view()->frame(), (ui::Rect{0, 64, 320, 504}));
  EXPECT_EQ(tabs->tabBar()->frame(), (ui::Rect{0, 504 - 49, 320, 49})) << "laid out in the frame the stack gave";
  EXPECT_EQ(driver.topPageTitle(), "公交");

  takeLog();
  navigation->popViewController(false);
  const auto events = takeLog();
  // Looks only for the presence of each entry, not for their order.
  for (const char* expected : {"公交:willDisappear", "公交:didDisappear", "公交:released", "导乘:released",
                               "更多:released", "首页:didAppear"}) {
    EXPECT_NE(std::find(events.begin(), events.end(), expected), events.end()) << expected;
  }
  EXPECT_EQ(std::find(events.begin(), events.end(), "导乘:willAppear"), events.end()) << "never shown";
}

TEST_F(TabBarControllerTest, APageThatLeavesTheRowIsReleasedAndAnEmptyRowSelectsNothing) {
  show(tabs);
  takeLog();
  // The null entry is dropped, so the row holds one page and 导乘 becomes the selected one.
  tabs->setViewControllers({pages[1], nullptr});
  EXPECT_EQ(tabs->viewControllers().size(), 1u);
  EXPECT_EQ(driver.topPageTitle(), "导乘");
  const auto events = takeLog();
  for (const char* expected : {"公交:willDisappear", "导乘:willAppear", "公交:released", "更多:released"}) {
    EXPECT_NE(std::find(events.begin(), events.end(), expected), events.end()) << expected;
  }
  // The fixture still owns this page, so being released means losing its parent, not being
  // destroyed.
  EXPECT_EQ(pages[0]->parent(), nullptr);

  tabs->setViewControllers({});
  EXPECT_EQ(tabs->selectedIndex(), -1);
  EXPECT_EQ(tabs->selectedViewController(), nullptr);
  EXPECT_EQ(tabs->view()->subviews().size(), 1u) << "only the bar";
}

}  // namespace
