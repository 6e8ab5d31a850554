#include <gtest/gtest.h>

#include <sstream>

#include "FramedPage.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "PublicMethod.h"
#include "RightMenuViewController.h"
#include "ShellFixture.h"
#include "SideMenuRules.h"
#include "ui/Driver.h"
#include "ui/DropDownMenu.h"
#include "ui/SideMenuController.h"

namespace {

class TopLevelPage : public FramedPage {};

// The shell with the home page up and the right menu registered, which
// brings the side-menu rules with it.
class RightMenuPageTest : public ShellFixture {
 protected:
  RightMenuPageTest() {
    ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
    PageCatalogue::registerAll(PageRegistry::shared());
    opened = registerStandIns({SettingsLink::kClassName, AbuoutUsLink::kClassName});
    launch();
    advance(3);  // the splash page hands over to the home page
  }
  // The search path is static and outlives the fixture, so it is reset for the tests that follow.
  ~RightMenuPageTest() override { ui::Image::setSearchPath(""); }

  std::shared_ptr<RightMenuViewController> rightMenu() const {
    // The cast gives null if the side menu holds another kind of controller; menu() relies on it
    // being this one.
    return std::dynamic_pointer_cast<RightMenuViewController>(delegate->sideMenu()->rightMenuViewController());
  }
  std::shared_ptr<ui::DropDownMenu> menu() const { return rightMenu()->menu(); }

  std::shared_ptr<TopLevelPage> pushTopLevelPage() {
    auto page = std::make_shared<TopLevelPage>();
    content()->pushViewController(page, false);
    // Runs the work that is already due after the push, so the page is in place before the test
    // goes on.
    loop().runDue();
    return page;
  }

  // The right-menu button of a top-level page, then the menu's animation.
  void pressMenuButton(FramedPage& page) {
    page.showRightMenu();
    // Long enough for the 0.3 animation and the 0.2 bounce that the style test below expects.
    advance(1);
  }

  std::string lastSelected() const {
    // The choice is read from shared storage, not from the menu: it names the entry while the
    // choice is pending and is "none" otherwise.
    return textValueOf(PublicMethod::getObjectForKey(RightMenuViewController::kLastSelectedKey));
  }

  std::shared_ptr<std::vector<std::shared_ptr<StandInPage>>> opened;
  ui::Driver driver;
};

TEST_F(RightMenuPageTest, DropsDownUnderTheBarsOverTheCurrentPageWithoutSlidingIt) {
  auto page = pushTopLevelPage();
  pressMenuButton(*page);
  ASSERT_TRUE(menu()->isOpen());
  const auto& contentView = content()->view();
  EXPECT_EQ(menu()->containerView()->superview(), contentView.get());
  const ui::Rect shown = menu()->shownRect();
  // The same top that rightMenuTop() gives for system 7 and screen class 3 in the table below.
  EXPECT_EQ(shown.y(), 64);
  EXPECT_EQ(shown.x(), 0);
  EXPECT_EQ(shown.width(), contentView->frame().width());
  EXPECT_EQ(shown.height(), contentView->frame().height());
  EXPECT_EQ(contentView->frame().x(), 0) << "the content does not slide aside";
  // The menu is laid over the content view, so the side-menu container does not count its right
  // side as open.
  EXPECT_FALSE(delegate->sideMenu()->isRightMenuVisible());
  EXPECT_TRUE(driver.isTextShown("设置"));
  EXPECT_TRUE(driver.isTextShown("关于"));
}

TEST_F(RightMenuPageTest, EveryChoiceOfSettingsPushesANewPageOnceTheMenuHasClosed) {
  auto page = pushTopLevelPage();
  std::vector<std::shared_ptr<ui::ViewController>> pushed;
  for (int round = 0; round < 2; ++round) {
    pressMenuButton(*page);
    ASSERT_TRUE(driver.tapText("设置")) << driver.lastError();
    EXPECT_EQ(lastSelected(), "settings") << "the choice waits for the end of the close";
    EXPECT_EQ(topPage(), page) << "nothing is pushed while the menu rolls up";
    // Covers the closing animation, after which the stored choice is carried out and set back to
    // "none".
    advance(0.5);
    EXPECT_EQ(lastSelected(), "none");
    ASSERT_EQ(opened->size(), static_cast<std::size_t>(round + 1));
    EXPECT_EQ(topPage(), opened->back());
    pushed.push_back(opened->back());
    // Returns to the page with the button, so that the second round starts from the same state as
    // the first.
    content()->popViewController(false);
    loop().runDue();
  }
  // Both pages are still held by shared pointers here, so the second cannot have reused the
  // address of the first and the comparison is meaningful.
  EXPECT_NE(pushed[0], pushed[1]) << "each choice makes a new settings page";
}

TEST_F(RightMenuPageTest, AboutPushesTheAboutPage) {
  auto page = pushTopLevelPage();
  pressMenuButton(*page);
  ASSERT_TRUE(driver.tapText("关于")) << driver.lastError();
  advance(0.5);
  ASSERT_EQ(opened->size(), 1u);
  EXPECT_EQ(opened->front()->title(), "AbuoutUs");
  EXPECT_EQ(lastSelected(), "none");
}

TEST_F(RightMenuPageTest, PressingTheButtonAgainClosesTheMenuAndOpensNothing) {
  auto page = pushTopLevelPage();
  pressMenuButton(*page);
  pressMenuButton(*page);
  EXPECT_EQ(menu()->state(), ui::DropDownMenu::State::Closed);
  EXPECT_TRUE(opened->empty());
  EXPECT_EQ(topPage(), page);
  EXPECT_EQ(lastSelected(), "none");
  EXPECT_FALSE(driver.isTextShown("设置"));
}

TEST_F(RightMenuPageTest, ATapBesideTheEntriesClosesWithoutAChoice) {
  auto page = pushTopLevelPage();
  pressMenuButton(*page);
  // The two entries of height 32 start at 64 and end near 130, so a tap at height 400 lands well
  // below them.
  ASSERT_TRUE(driver.tapAt({160, 400})) << driver.lastError();
  advance(1);
  EXPECT_EQ(menu()->state(), ui::DropDownMenu::State::Closed);
  EXPECT_TRUE(opened->empty());
  EXPECT_EQ(lastSelected(), "none");
}

TEST_F(RightMenuPageTest, TheMenuCarriesTheSystemDefaultsAndTheRightMenuSettings) {
  // Called for its effect before the items are read; the menu itself is never opened in this test.
  rightMenu()->view();
  const auto& items = menu()->items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].tag, 0);
  EXPECT_EQ(items[0].title, "设置");
  EXPECT_FALSE(items[0].image.isEmpty());
  EXPECT_EQ(items[0].image, ui::Image::named("iconsettings"));
  EXPECT_EQ(items[1].image, ui::Image::named("iconaboutus"));
  EXPECT_EQ(items[1].tag, 1);
  EXPECT_EQ(items[1].title, "关于");
  EXPECT_TRUE(items[0].subtitle.empty());
  EXPECT_TRUE(items[1].highlightedImage.isEmpty());

  const ui::DropDownMenuStyle& style = menu()->style();
  EXPECT_EQ(style.itemHeight, 32);
  EXPECT_EQ(style.separatorHeight, 1);
  EXPECT_EQ(style.font, ui::Font::system(14));
  EXPECT_EQ(style.textOffset.x, 42);
  EXPECT_EQ(style.animationDuration, 0.3);
  EXPECT_EQ(style.bounceAnimationDuration, 0.2);
  EXPECT_TRUE(style.closeOnSelection);
  EXPECT_FALSE(style.separatorImage.isEmpty());
  // What the right menu changes.
  EXPECT_TRUE(style.liveBlur);
  EXPECT_TRUE(style.liveBlurDarkStyle);
  EXPECT_EQ(style.imageOffset.x, 5);
  EXPECT_EQ(style.imageOffset.y, -1);
  EXPECT_FALSE(style.waitUntilAnimationIsComplete);
}

TEST(RightMenuTopTest, DependsOnTheSystemVersionAndTheScreenClass) {
  struct Case {
    double systemVersion;
    int screenClass;
    double top;
  };
  // From system 7 on, screen classes 2 and 3 give 64; on system 6 the same classes give 45. The
  // other classes listed give 44 on either system.
  const Case cases[] = {{7, 3, 64}, {8, 2, 64}, {7, 1, 44}, {7, 4, 44}, {7, 5, 44},
                        {6, 3, 45}, {6, 2, 45}, {6, 1, 44}, {6, 5, 44}};
  for (const Case& c : cases) {
    EXPECT_EQ(SideMenuRules::rightMenuTop(c.systemVersion, c.screenClass), c.top)
        << "system " << c.systemVersion << ", screen class " << c.screenClass;
  }
}

TEST_F(RightMenuPageTest, ThePanStartsOnlyAtTheLeftEdgeOfTheHomePage) {
  auto& container = *delegate->sideMenu();
  // The edge zone ends before 20: a touch at 19 starts the pan, one at 20 does not.
  EXPECT_TRUE(container.shouldBeginPan({19, 300}));
  EXPECT_FALSE(container.shouldBeginPan({20, 300}));

  auto page = pushTopLevelPage();
  EXPECT_FALSE(container.shouldBeginPan({5, 300})) << "a pushed page keeps its back-swipe";
  // Even with the back-swipe switched off the pan is refused, so the refusal does not rest on that
  // gesture alone.
  content()->setInteractivePopGestureEnabled(false);
  EXPECT_FALSE(container.shouldBeginPan({5, 300})) << "the top page is not the home page";
  EXPECT_FALSE(SideMenuRules::shouldBeginPan(container, {5, 300}, 6));
}

TEST_F(RightMenuPageTest, TheLeftMenuRequestGoesBackOnePageAndLogsTheStack) {
  auto page = pushTopLevelPage();
  std::ostringstream log;
  auto* old = std::clog.rdbuf(log.rdbuf());
  SideMenuRules::presentLeftMenu(*page);
  // The old buffer has to be put back before log is destroyed, or std::clog would go on writing
  // into a dead buffer.
  std::clog.rdbuf(old);
  advance(1);
  EXPECT_NE(topPage(), page);
  // Only the home page is left after going back by one.
  EXPECT_EQ(content()->viewControllers().size(), 1u);
  EXPECT_NE(log.str().find("self.navigationController=="), std::string::npos);
}

}  // namespace
