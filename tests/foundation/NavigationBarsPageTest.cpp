/*
 * Checks the helpers that dress a page's navigation bar, and the older strips laid straight into a
 * page's view. The fixture builds a navigation stack within a side-menu container and shows it in
 * a window, because the buttons act on their surroundings: back and home change the stack, the
 * right menu button needs the container. The tests call a helper on a page, read the resulting
 * items and bar, and tap the buttons through the window to see their effect. The page given to a
 * helper for pushed pages has to be on the stack already, as its bar and buttons belong to that
 * stack.
 */
#include "FramedPage.h"
#include "NavigationBars.h"
#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "ui/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The pages of one navigation stack inside the side-menu container, as the
// application holds them.
class NavigationBarsPageTest : public UiFixture {
 protected:
  // The home page is the root of the stack, so it is what remains after a return from any depth.
  // The container gets no left menu and an empty page as its right one, which is enough to see the
  // right menu open.
  NavigationBarsPageTest() {
    home = std::make_shared<FramedPage>();
    home->setTitle("首页");
    navigation = std::make_shared<ui::NavigationController>(home);
    sideMenu = std::make_shared<ui::SideMenuController>(navigation, nullptr, std::make_shared<ui::ViewController>());
    show(sideMenu);
    window->layoutTree();
  }

  // Pushes without animation, so the page is on top as soon as this returns and several pushes can
  // follow one another.
  std::shared_ptr<FramedPage> push(const std::string& title) {
    auto page = std::make_shared<FramedPage>();
    page->setTitle(title);
    navigation->pushViewController(page, false);
    return page;
  }
  // Taps the middle of the item's view as it stands in the bar.
  bool tapItem(const std::shared_ptr<ui::BarButtonItem>& item) {
    // A missing item counts as a failed tap. The layout comes first because the tap point is read
    // from the view's frame, which is out of date right after a push or a change of items.
    if (!item) return false;
    window->layoutTree();
    return driver.tapAt(item->view()->frameInWindow().center());
  }
  // An item shows its picture in one of two ways: as the image of a button that is its custom
  // view, or as its own image. The cast gives null for an item without such a button, and the
  // item's own image is used then.
  static ui::Image buttonImage(const std::shared_ptr<ui::BarButtonItem>& item) {
    auto button = std::dynamic_pointer_cast<ui::Button>(item->customView());
    return button ? button->image() : item->image();
  }
  // The width the helpers are expected to find for a title: 17 point system font, wrapped by
  // character within 280 points. The result therefore does not grow with a title that needs more
  // than one line.
  static double titleWidth(const std::string& title) {
    const ui::TextStyle style{ui::Font::system(17), ui::Color::whiteColor(), ui::TextAlignment::Center,
                              ui::LineBreakMode::CharWrap, 0};
    return ui::TextLayout::measure(title, style, {280, 0}).width;
  }

  // Held by the fixture, so the home page outlives any change to the stack and can be compared
  // with the top page.
  std::shared_ptr<FramedPage> home;
  std::shared_ptr<ui::NavigationController> navigation;
  std::shared_ptr<ui::SideMenuController> sideMenu;
};

TEST_F(NavigationBarsPageTest, APushedPageGetsWhiteTitleBackAndHomeButtons) {
  auto page = push("线路");
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*page, "站点");
  EXPECT_EQ(page->title(), "站点");
  auto bar = navigation->navigationBar();
  EXPECT_EQ(bar->titleColor(), ui::Color::whiteColor());
  EXPECT_EQ(bar->titleFont(), ui::Font::system(17));
  EXPECT_EQ(bar->backgroundImage().name(), "icontitlebg");

  const auto& item = page->navigationItem();
  ASSERT_TRUE(item.leftBarButtonItem() && item.rightBarButtonItem());
  EXPECT_EQ(buttonImage(item.leftBarButtonItem()).name(), "iconbackbutton");
  EXPECT_EQ(buttonImage(item.rightBarButtonItem()).name(), "iconhome");
  EXPECT_EQ(item.leftBarButtonItem()->view()->frame().size, (ui::Size{30, 21}));
  EXPECT_EQ(item.rightBarButtonItem()->view()->frame().size, (ui::Size{30, 21}));
}

TEST_F(NavigationBarsPageTest, APushedPageGivenAnEmptyTitleKeepsTheOpenersTitle) {
  auto page = push("13路");
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*page, "");
  EXPECT_EQ(page->title(), "13路");
  EXPECT_EQ(driver.topPageTitle(), "13路");
}

TEST_F(NavigationBarsPageTest, TheBackButtonPopsOnePage) {
  auto first = push("线路");
  auto second = push("站点");
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*second, "");
  ASSERT_TRUE(tapItem(second->navigationItem().leftBarButtonItem()));
  EXPECT_EQ(driver.topPage(), first);
}

TEST_F(NavigationBarsPageTest, TheHomeButtonReturnsToTheHomePageFromAnyDepthInOneAnimatedStep) {
  // Only weak pointers are kept to the lower pages, so once the stack lets go of them they expire,
  // which the end of the test relies on.
  std::weak_ptr<FramedPage> first = push("线路");
  std::weak_ptr<FramedPage> second = push("站点");
  auto third = push("车辆");
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*third, "");
  std::weak_ptr<FramedPage> thirdGone = third;
  // Taken out before the page pointer is dropped, since the tap below still needs the item.
  auto homeItem = third->navigationItem().rightBarButtonItem();
  // From here on the test itself no longer keeps the page alive; a strong pointer left here would
  // make the last check fail.
  third.reset();

  ASSERT_TRUE(tapItem(homeItem));
  EXPECT_EQ(driver.topPage(), home);
  // The stack is already down to the home page although the removed page still lives for the
  // transition.
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  // Animated: the pages leave once the one transition is over.
  EXPECT_FALSE(thirdGone.expired());
  advance(ui::NavigationController::kTransitionDuration);
  EXPECT_TRUE(first.expired() && second.expired() && thirdGone.expired());
}

TEST_F(NavigationBarsPageTest, ATopLevelPageGetsBackAndRightMenuButtonsAndTheLogoTitle) {
  auto page = push("实时公交");
  NavigationBars::setNavTitleBar(*page, "实时公交");
  const auto& item = page->navigationItem();
  ASSERT_TRUE(item.leftBarButtonItem() && item.rightBarButtonItem());
  EXPECT_EQ(item.leftBarButtonItem()->image().name(), "iconbackbutton");
  EXPECT_EQ(item.leftBarButtonItem()->style(), ui::BarButtonItem::Style::Done);
  EXPECT_EQ(item.rightBarButtonItem()->image().name(), "iconrightmenu");
  EXPECT_EQ(item.rightBarButtonItem()->style(), ui::BarButtonItem::Style::Bordered);
  EXPECT_EQ(navigation->navigationBar()->backgroundImage().name(), "icontitlebg");
  EXPECT_EQ(NavigationBars::appearanceTintColor(), ui::Color::whiteColor());
  EXPECT_DOUBLE_EQ(navigation->view()->cornerRadius(), 10);

  auto titleView = item.titleView();
  ASSERT_TRUE(titleView);
  // The title view is a container; the label within it is found by tag 1.
  auto label = std::dynamic_pointer_cast<ui::Label>(titleView->viewWithTag(1));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "实时公交");
  // The 48 points come on top of the measured text, so a title 68 points wide gives a view of 116.
  EXPECT_DOUBLE_EQ(titleView->frame().width(), titleWidth("实时公交") + 48);

  ASSERT_TRUE(tapItem(item.leftBarButtonItem()));
  EXPECT_EQ(driver.topPage(), home);
}

TEST_F(NavigationBarsPageTest, TheWhiteTintOfATopLevelBarReachesEveryBarBuiltLater) {
  // The tint is set through a page of the first stack before the second stack exists; the order is
  // the point of the test, as the bar built later has to take up the shared colour.
  NavigationBars::setNavTitleBar(*push("实时公交"), "实时公交");
  auto otherRoot = std::make_shared<FramedPage>();
  auto otherStack = std::make_shared<ui::NavigationController>(otherRoot);
  auto pushed = std::make_shared<FramedPage>();
  otherStack->pushViewController(pushed, false);
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*pushed, "车辆");
  EXPECT_EQ(otherStack->navigationBar()->tintColor(), ui::Color::whiteColor());
}

TEST_F(NavigationBarsPageTest, TheRightMenuButtonPresentsTheContainersRightMenu) {
  auto page = push("实时公交");
  NavigationBars::setNavTitleBar(*page, "实时公交");
  // Makes sure the menu starts closed, so that the check after the tap shows a change.
  ASSERT_FALSE(sideMenu->isRightMenuVisible());
  ASSERT_TRUE(tapItem(page->navigationItem().rightBarButtonItem()));
  EXPECT_TRUE(sideMenu->isRightMenuVisible());
}

TEST_F(NavigationBarsPageTest, AHomePageGetsTheLogoTitleAndNoButtons) {
  // Called on the root of the stack, which has no page to go back to, hence the checks for missing
  // buttons.
  NavigationBars::setFirstNavTitleBar(*home, "掌上公交");
  const auto& item = home->navigationItem();
  EXPECT_FALSE(item.leftBarButtonItem());
  EXPECT_FALSE(item.rightBarButtonItem());
  ASSERT_TRUE(item.titleView());
  auto label = std::dynamic_pointer_cast<ui::Label>(item.titleView()->viewWithTag(1));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "掌上公交");
  EXPECT_EQ(navigation->navigationBar()->backgroundImage().name(), "icontitlebg");
  EXPECT_DOUBLE_EQ(navigation->view()->cornerRadius(), 10);
}

TEST_F(NavigationBarsPageTest, TheLogoTitleViewIsSizedForItsTitleUpToThreeHundredAndTwentyEightPoints) {
  struct Case {
    const char* title;
  };
  const Case cases[] = {{"新闻"}, {"掌上公交"}, {"一条名字非常非常长的线路标题，长到一行放不下还要继续写下去"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto view = NavigationBars::logoTitleView(c.title);
    const double width = titleWidth(c.title) + 48;
    EXPECT_DOUBLE_EQ(view->frame().width(), width);
    // Centred in 320 points and then moved 10 to the right: a view 120 wide starts at 100 + 10 =
    // 110, and one of 328 at -4 + 10 = 6.
    EXPECT_DOUBLE_EQ(view->frame().x(), (320 - width) / 2 + 10);
    // The text is measured within 280 points, so 280 + 48 = 328 is the most the view can take.
    EXPECT_LE(view->frame().width(), 328);
  }
  // The long title wraps within 280 points rather than growing the view.
  EXPECT_GT(NavigationBars::logoTitleView(cases[2].title)->frame().width(), 300);
}

TEST_F(NavigationBarsPageTest, ThePageBackgroundIsLightGrey) {
  NavigationBars::setBgImage(*home->view());
  EXPECT_EQ(home->view()->backgroundColor(), ui::Color::rgb(245, 245, 245));
}

TEST_F(NavigationBarsPageTest, TheOlderTwoPointBarShowsItsStationsAndReverseButton) {
  auto& view = *home->view();
  int reversed = 0;
  // The strip keeps the callback, which refers to the local counter, so the counter has to live as
  // long as the button can be tapped.
  NavigationBars::setNavForXianlu(view, "火车站", "夫子庙", [&reversed] { ++reversed; });
  auto strip = view.viewWithTag(NavigationBars::kOldBarTag);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->frame(), (ui::Rect{0, 0, 320, 45}));
  EXPECT_TRUE(driver.isTextShown("火车站->夫子庙"));
  ASSERT_TRUE(driver.tapText("反向"));
  EXPECT_EQ(reversed, 1);

  NavigationBars::removeNavigationBarWithBackgroundImage(view);
  EXPECT_FALSE(view.viewWithTag(NavigationBars::kOldBarTag));
  // With the last argument true the strip has the same text but no reverse button, so the tap
  // finds nothing to press. The first strip was removed before, or its button would still be
  // found.
  NavigationBars::setNavForXianlu(view, "火车站", "夫子庙", [&reversed] { ++reversed; }, true);
  EXPECT_TRUE(driver.isTextShown("火车站->夫子庙"));
  EXPECT_FALSE(driver.tapText("反向"));
}

TEST_F(NavigationBarsPageTest, TheOlderImageBarSendsItsBackButtonToThePage) {
  auto& view = *home->view();
  int pressed = 0;
  NavigationBars::setNavBar1(view, "温馨提示", false, [&pressed](ui::Button&) { ++pressed; });
  EXPECT_TRUE(driver.isTextShown("温馨提示"));
  auto strip = view.viewWithTag(NavigationBars::kOldBarTag);
  ASSERT_TRUE(strip);
  // The point is given in the strip's own coordinates and converted, as the driver taps in those
  // of the window.
  ASSERT_TRUE(driver.tapAt(strip->convertToWindow({22, 22})));
  EXPECT_EQ(pressed, 1);
  NavigationBars::removeNavigationBarWithBackgroundImage(view);
  EXPECT_FALSE(driver.isTextShown("温馨提示"));
}

TEST_F(NavigationBarsPageTest, RemoveTabBarTakesTheTaggedViewOutOfThePage) {
  // The test keeps its own pointer, so the view still exists after its removal and can be asked
  // for its parent.
  auto tabBar = std::make_shared<ui::View>(ui::Rect{0, 455, 320, 49});
  tabBar->setTag(NavigationBars::kTabBarTag);
  home->view()->addSubview(tabBar);
  NavigationBars::removeTabBar(*home);
  EXPECT_EQ(tabBar->superview(), nullptr);
  NavigationBars::removeTabBar(*home);  // nothing left: nothing happens
}

}  // namespace
