/*
 * Checks navigation stacks and the side menu by what their pages hear and by how long the pages
 * live. Each test page writes its hooks into a log shared with the fixture; a test moves pages
 * about, advances the loop past a transition and compares the log. The log is emptied between
 * steps, so each comparison covers just the step before it. Weak pointers show whether a page that
 * left its stack is really destroyed.
 */
#include "UiFixture.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::NavigationController;

// A page that writes its hooks into a shared log, as "name:hook".
class LoggingPage : public ui::ViewController {
 public:
  LoggingPage(std::string name, std::shared_ptr<std::vector<std::string>> log)
      : name_(std::move(name)), log_(std::move(log)) {}
  // The page holds the log through a shared pointer, so it can still write this last entry even
  // when it outlives the fixture's own reference.
  ~LoggingPage() override { note("destroyed"); }

  int loads = 0;
  void goBack() { note("goBack"); }

 protected:
  void viewDidLoad() override {
    ++loads;
    note("didLoad");
  }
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

class NavigationTest : public UiFixture {
 protected:
  NavigationTest() {
    // The log is a member with an initializer, so it already exists when this constructor body
    // hands it to the first page.
    home = std::make_shared<LoggingPage>("home", log);
    home->setTitle("首页");
    navigation = std::make_shared<NavigationController>(home);
    show(navigation);
    // Showing the first page writes hooks of its own. They are dropped so that every test starts
    // from an empty log.
    log->clear();
  }

  std::shared_ptr<LoggingPage> page(const std::string& name) {
    auto made = std::make_shared<LoggingPage>(name, log);
    made->setTitle(name);
    return made;
  }
  // Reading also empties the log, so the next call returns just what came in between.
  std::vector<std::string> takeLog() {
    auto taken = *log;
    log->clear();
    return taken;
  }

  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<LoggingPage> home;
  std::shared_ptr<NavigationController> navigation;
};

TEST_F(NavigationTest, AnAnimatedPushSendsTheDidHooksAfterTheTransition) {
  navigation->pushViewController(page("line"), true);
  // The view is loaded by the push, not before, so didLoad comes ahead of willAppear. The two did
  // hooks are held back until the transition ends.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"home:willDisappear", "line:didLoad", "line:willAppear"}));
  EXPECT_EQ(driver.topPageTitle(), "line");
  // Stopping a hundredth of a second short shows that the did hooks wait for the full duration;
  // the second advance completes it.
  advance(NavigationController::kTransitionDuration - 0.01);
  EXPECT_TRUE(log->empty());
  advance(0.01);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"home:didDisappear", "line:didAppear"}));
}

TEST_F(NavigationTest, APoppedPageIsReleasedAndDestroyed) {
  // The inner block drops the test's own strong reference, leaving the navigation stack to keep
  // the page alive. Without it the page could never expire here.
  std::weak_ptr<LoggingPage> weak;
  {
    auto line = page("line");
    weak = line;
    navigation->pushViewController(line, false);
  }
  takeLog();
  navigation->popViewController(true);
  EXPECT_FALSE(weak.expired());  // still leaving the screen
  advance(NavigationController::kTransitionDuration);
  EXPECT_TRUE(weak.expired());
  // The release hook comes after the did hooks of both pages, and destruction comes last, once the
  // transition lets go of the page.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"line:willDisappear", "home:willAppear", "line:didDisappear",
                                                 "home:didAppear", "line:released", "line:destroyed"}));
}

TEST_F(NavigationTest, PopToRootReleasesEveryPageAboveIt) {
  navigation->pushViewController(page("a"), false);
  navigation->pushViewController(page("b"), false);
  navigation->pushViewController(page("c"), false);
  takeLog();
  // All three pages are on the stack without animation, so the log taken just before holds their
  // loading and appearing, and what follows comes from going home alone.
  ASSERT_TRUE(driver.goHome());
  const auto events = takeLog();
  for (const char* gone : {"a:destroyed", "b:destroyed", "c:destroyed", "a:released", "c:released"}) {
    EXPECT_NE(std::find(events.begin(), events.end(), gone), events.end()) << gone;
  }
  EXPECT_EQ(std::find(events.begin(), events.end(), "b:willAppear"), events.end());  // passed over, never shown
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_EQ(driver.topPageTitle(), "首页");
}

TEST_F(NavigationTest, TheViewLoadsOnceAndOnlyTheTopPageIsInTheTree) {
  auto line = page("line");
  navigation->pushViewController(line, false);
  navigation->popViewController(false);
  // With another page on top, the home page's view must be out of the tree, yet it was loaded once
  // for two appearances and is not loaded again.
  navigation->pushViewController(page("other"), false);
  EXPECT_EQ(home->loads, 1);
  EXPECT_EQ(home->view()->superview(), nullptr);
  EXPECT_EQ(line->loads, 1);
  EXPECT_EQ(line->navigationController(), nullptr);  // popped pages leave their stack
}

TEST_F(NavigationTest, TheBarShowsTitleItemsAndABackButton) {
  auto line = page("线路");
  bool homeTapped = false;
  auto right = ui::BarButtonItem::withTitle("主页");
  // The action captures a local variable by reference, so the button may be tapped only while this
  // test is running.
  right->setAction([&] { homeTapped = true; });
  line->navigationItem().setRightBarButtonItem(right);
  navigation->pushViewController(line, false);

  EXPECT_TRUE(driver.isTextShown("线路"));
  ASSERT_TRUE(driver.tapText("主页"));
  EXPECT_TRUE(homeTapped);
  // Status and navigation bar take the top 64 points of the 568 point screen, which leaves 568 -
  // 64 = 504 for the page.
  EXPECT_EQ(line->view()->frame(), (ui::Rect{0, 64, 320, 504}));
  ASSERT_TRUE(driver.tapText("首页"));  // the back button bears the previous title
  EXPECT_EQ(driver.topPageTitle(), "首页");

  navigation->setNavigationBarHidden(true, false);
  // With the bar hidden the page gets the whole screen, the 64 points at the top included.
  EXPECT_EQ(home->view()->frame(), ui::Window::screenBounds());
}

TEST_F(NavigationTest, ABarItemTargetDoesNotKeepItsPageAlive) {
  std::weak_ptr<LoggingPage> weak;
  {
    auto line = page("line");
    weak = line;
    auto back = ui::BarButtonItem::withTitle("返回");
    // The page owns its navigation item, which owns this button. A strong pointer back to the page
    // would close a cycle and the page would never be destroyed, so the target is given as a weak
    // one.
    back->setTarget(line->weakSelf(line.get()), &LoggingPage::goBack);
    line->navigationItem().setLeftBarButtonItem(back);
    navigation->pushViewController(line, false);
  }
  ASSERT_TRUE(driver.goBack());
  EXPECT_TRUE(weak.expired());
}

// A page pushed while the container is still swapping its stack in (a home
// entry tapped right after the home page came) hears each hook once.
TEST_F(NavigationTest, APagePushedWhileItsStackIsComingOnScreenHearsEveryHookOnce) {
  auto container = std::make_shared<ui::SideMenuController>(std::make_shared<NavigationController>(page("splash")),
                                                            nullptr, nullptr);
  show(container);
  auto stack = std::make_shared<NavigationController>(page("home"));
  // The swap is animated and time has not been advanced, so the stack is still on its way in when
  // the next page is pushed.
  container->setContentViewController(stack, true);
  takeLog();
  stack->pushViewController(page("line"), false);
  advance(ui::SideMenuController::kTransitionDuration);
  const auto events = takeLog();
  for (const char* hook : {"line:willAppear", "line:didAppear", "home:willDisappear", "home:didDisappear"}) {
    EXPECT_EQ(std::count(events.begin(), events.end(), hook), 1) << hook;
  }
  // The home page was covered before the transition ended, so it never fully appeared, although it
  // still hears that it disappears.
  EXPECT_EQ(std::count(events.begin(), events.end(), std::string("home:didAppear")), 0);
  EXPECT_TRUE(stack->topViewController()->isVisible());
}

TEST_F(NavigationTest, ReplacingTheSideMenuContentReleasesTheOldStack) {
  std::weak_ptr<LoggingPage> splash;
  auto right = std::make_shared<LoggingPage>("menu", log);
  {
    // Both the first page and the container are local to this block. Afterwards the window's root
    // controller keeps the container, and through it the old stack, alive.
    auto first = page("splash");
    splash = first;
    auto container = std::make_shared<ui::SideMenuController>(std::make_shared<NavigationController>(first),
                                                              nullptr, right);
    show(container);
  }
  takeLog();
  // The container is fetched back from the window because the block above gave up its pointer.
  auto container = std::static_pointer_cast<ui::SideMenuController>(window->rootViewController());
  container->setContentViewController(std::make_shared<NavigationController>(page("home2")), true);
  // The new content counts as the top page at once, while the old stack is released after the
  // transition.
  EXPECT_EQ(driver.topPageTitle(), "home2");
  advance(ui::SideMenuController::kTransitionDuration);
  EXPECT_TRUE(splash.expired());
  EXPECT_EQ(splash.lock(), nullptr);

  int presented = 0;
  // The presenter takes the place of the menu's own presentation. It is called once for each
  // request, and the menu's view must already be loaded by then.
  container->setRightMenuPresenter([&](ui::SideMenuController& menu) {
    ++presented;
    EXPECT_TRUE(menu.rightMenuViewController()->isViewLoaded());
  });
  container->presentRightMenuViewController();
  EXPECT_EQ(presented, 1);
  EXPECT_EQ(right->loads, 1);
}

}  // namespace
