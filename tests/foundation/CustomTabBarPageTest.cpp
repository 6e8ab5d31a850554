/*
 * Drives a CustomTabBar inside the running shell: a bar receives its pages, is pushed on the
 * navigation stack, and is given one advance to appear before its buttons, images and frames are
 * read. Taps go through ui::Driver at window coordinates, and the title or type of the top page
 * then tells which tab was opened. The last test reaches the bar through PageRegistry instead,
 * where the registered links decide which tabs it gets.
 */
#include "ShellFixture.h"

#include "CustomTabBar.h"
#include "MorePage.h"
#include "PageRegistry.h"
#include "ui/Button.h"
#include "ui/Driver.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The shell with the home page up; tab bars are pushed on its stack.
class CustomTabBarTest : public ShellFixture {
 protected:
  // The image search path is set before launch so that pages built during the launch can already
  // find their pictures.
  CustomTabBarTest() {
    ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
    launch();
    advance(3);  // the splash page hands over to the home page
  }
  // The search path is static and outlives the fixture, so it is replaced here rather than left
  // for the next test.
  ~CustomTabBarTest() override { ui::Image::setSearchPath(""); }

  // Titles count from zero, so "page 4" on top means that the tab with index 4 is selected.
  static std::vector<std::shared_ptr<ui::ViewController>> standIns(int count) {
    std::vector<std::shared_ptr<ui::ViewController>> pages;
    for (int k = 0; k < count; ++k) {
      auto page = std::make_shared<StandInPage>(RoadWayPageLink{});
      page->setTitle("page " + std::to_string(k));
      pages.push_back(page);
    }
    return pages;
  }

  // Pushes the bar and lets it appear.
  void show(const std::shared_ptr<CustomTabBar>& bar) {
    content()->pushViewController(bar, false);
    advance(1);
  }

  std::shared_ptr<CustomTabBar> barOf(int pages) {
    auto bar = std::make_shared<CustomTabBar>();
    bar->setViewControllers(standIns(pages));
    show(bar);
    return bar;
  }

  // Returns the names in tab order. Comparing the whole list checks the highlighted tab and also
  // that the others are back on their plain pictures.
  static std::vector<std::string> imageNames(const CustomTabBar& bar) {
    std::vector<std::string> names;
    for (const auto& button : bar.buttons()) names.push_back(button->image().name());
    return names;
  }

  static std::string captionOf(ui::Button& button) {
    // The caption is a view inside the button, found by the button's own tag plus a fixed offset.
    // The fallback text keeps a missing label apart from a label whose text is empty, which is
    // what the fifth tab has.
    auto label =
        std::dynamic_pointer_cast<ui::Label>(button.viewWithTag(button.tag() + CustomTabBar::kCaptionTagOffset));
    return label ? label->text() : "(no label)";
  }

  // The index is not range checked, so k must be below the number of buttons. A false result means
  // the tap failed, and driver.lastError() then has the reason.
  bool tapTab(const CustomTabBar& bar, int k) {
    return driver.tapAt(bar.buttons()[static_cast<std::size_t>(k)]->frameInWindow().center());
  }

  ui::Driver driver;
};

TEST_F(CustomTabBarTest, SixPagesGiveFiveTabsTheFifthUncaptionedShowingTheFourthsPictures) {
  auto bar = barOf(6);
  EXPECT_TRUE(bar->tabBar()->isHidden()) << "the platform's bar gives way";
  const ui::Rect place = bar->tabBar()->frame();
  ASSERT_EQ(bar->buttons().size(), 5u);
  const std::vector<std::string> captions = {"公交", "导乘", "周边", "更多", ""};
  for (int k = 0; k < 5; ++k) {
    auto& button = *bar->buttons()[static_cast<std::size_t>(k)];
    EXPECT_EQ(button.tag(), k);
    // Five tabs share a width of 320, so each is 64 wide and tab 3 starts at 192. Buttons sit one
    // unit lower than the platform's bar but keep its height, so they end one unit below it.
    EXPECT_EQ(button.frame(), (ui::Rect{k * 64.0, place.y() + 1, 64, place.height()})) << k;
    EXPECT_EQ(captionOf(button), captions[static_cast<std::size_t>(k)]) << k;
  }
  EXPECT_EQ(bar->currentSelectedIndex(), 0);
  EXPECT_EQ(driver.topPageTitle(), "page 0");
  EXPECT_EQ(imageNames(*bar),
            (std::vector<std::string>{"nav_1_h.png", "nav_2.png", "nav_3.png", "nav_4.png", "nav_4.png"}));

  // Tabs 3 and 4 share a picture, yet only the tapped one turns to nav_4_h.png: the highlight
  // follows the index, not the picture name.
  ASSERT_TRUE(tapTab(*bar, 4)) << driver.lastError();
  EXPECT_EQ(bar->currentSelectedIndex(), 4);
  EXPECT_EQ(driver.topPageTitle(), "page 4");
  EXPECT_EQ(imageNames(*bar),
            (std::vector<std::string>{"nav_1.png", "nav_2.png", "nav_3.png", "nav_4.png", "nav_4_h.png"}));
  ASSERT_TRUE(tapTab(*bar, 1)) << driver.lastError();
  EXPECT_EQ(driver.topPageTitle(), "page 1");
  EXPECT_EQ(imageNames(*bar),
            (std::vector<std::string>{"nav_1.png", "nav_2_h.png", "nav_3.png", "nav_4.png", "nav_4.png"}));
}

TEST_F(CustomTabBarTest, TheBackgroundTakesThePlatformBarsPlaceWithTheFocusImageJustAboveIt) {
  auto bar = barOf(4);
  const auto& subviews = bar->view()->subviews();
  // The list size stands for "not found". The two assertions after the loop rule that out and also
  // keep focusAt - 1 from wrapping round at zero.
  std::size_t focusAt = subviews.size();
  for (std::size_t index = 0; index < subviews.size(); ++index) {
    if (subviews[index] == bar->slideBg()) focusAt = index;
  }
  ASSERT_LT(focusAt, subviews.size());
  ASSERT_GT(focusAt, 0u);
  auto background = std::dynamic_pointer_cast<ui::ImageView>(subviews[focusAt - 1]);
  ASSERT_TRUE(background);
  EXPECT_EQ(background->image().name(), CustomTabBar::kBackgroundImage);
  EXPECT_EQ(background->frame(), bar->tabBar()->frame());
  EXPECT_EQ(bar->slideBg()->image().name(), CustomTabBar::kFocusImage);
  // The focus image stays 64 wide even with four tabs, whose buttons are 320 / 4 = 80 wide.
  EXPECT_EQ(bar->slideBg()->frame(), (ui::Rect{0, 431, 64, 44}));
  EXPECT_EQ(bar->buttons()[3]->frame().width(), 80);
}

TEST_F(CustomTabBarTest, AppearingAgainBuildsNothing) {
  auto bar = barOf(3);
  // These are copies taken before the bar is covered. Buttons and focus image are later compared
  // by pointer, so rebuilding them would fail even if the new ones looked the same; the subviews
  // are compared by count.
  const std::vector<std::shared_ptr<ui::View>> firstBuilt = bar->view()->subviews();
  const auto buttons = bar->buttons();
  const auto focus = bar->slideBg();
  ASSERT_TRUE(tapTab(*bar, 2));

  // Covering the bar with another page and popping that page makes the same bar appear a second
  // time.
  content()->pushViewController(std::make_shared<StandInPage>(RoadWayPageLink{}), false);
  advance(1);
  content()->popViewController(false);
  advance(1);
  EXPECT_EQ(bar->buttons(), buttons);
  EXPECT_EQ(bar->slideBg(), focus);
  EXPECT_EQ(bar->view()->subviews().size(), firstBuilt.size());
  EXPECT_EQ(bar->currentSelectedIndex(), 2) << "the selection stays";
}

TEST_F(CustomTabBarTest, FewerThanTwoPagesBuildWhatThereIs) {
  auto one = barOf(1);
  ASSERT_EQ(one->buttons().size(), 1u);
  EXPECT_EQ(one->buttons()[0]->frame().width(), 320);
  EXPECT_EQ(imageNames(*one), std::vector<std::string>{"nav_1_h.png"});
  EXPECT_EQ(driver.topPageTitle(), "page 0");
  content()->popViewController(false);

  // With no pages there is no button and no selection, but the platform's bar is still hidden and
  // the focus image still made.
  auto none = barOf(0);
  EXPECT_TRUE(none->buttons().empty());
  EXPECT_EQ(none->selectedIndex(), -1);
  EXPECT_TRUE(none->tabBar()->isHidden());
  EXPECT_TRUE(none->slideBg());
}

TEST_F(CustomTabBarTest, HidingTakesTheOwnBarAwayAndShowingBringsBackEveryHiddenView) {
  auto bar = barOf(2);
  bar->tabbarHidden();
  for (const auto& subview : bar->view()->subviews()) {
    // While the bar is hidden, the selected page's view must be the one direct subview left
    // visible.
    const bool page = subview == bar->selectedViewController()->view();
    EXPECT_EQ(subview->isHidden(), !page) << subview->className();
  }
  bar->tabbarShow();
  for (const auto& subview : bar->view()->subviews()) EXPECT_FALSE(subview->isHidden()) << subview->className();
}

TEST_F(CustomTabBarTest, OpenedByItsLinkItHoldsTheHomeFeaturesThatAreBuiltInAndTheMorePage) {
  struct Case {
    std::vector<std::string> builtIn;
    std::vector<std::string> tabs;
  };
  const std::vector<Case> cases = {
      {{"BusPage", "RoadWayPage", "NearByBuildingPage"}, {"BusPage", "RoadWayPage", "NearByBuildingPage", "更多"}},
      {{"BusPage", "RoadWayPage"}, {"BusPage", "RoadWayPage", "更多"}},
  };
  for (const auto& entry : cases) {
    // The registry is shared by the whole process, so each case starts from an empty one.
    // Otherwise NearByBuildingPage from the first case would still be registered in the second and
    // add a fourth tab.
    PageRegistry::resetShared();
    auto opened = registerStandIns(entry.builtIn);
    PageRegistry::shared().add<MorePageLink>(&MorePage::make);
    PageRegistry::shared().add<CustomTabBarLink>(&CustomTabBar::make);
    ASSERT_TRUE(PageRegistry::shared().push(CustomTabBarLink{}, content().get(), false));
    advance(1);
    auto bar = std::dynamic_pointer_cast<CustomTabBar>(topPage());
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->buttons().size(), entry.tabs.size());
    for (std::size_t k = 0; k < entry.tabs.size(); ++k) {
      ASSERT_TRUE(tapTab(*bar, static_cast<int>(k))) << driver.lastError();
      if (entry.tabs[k] == "更多") {
        EXPECT_TRUE(std::dynamic_pointer_cast<MorePage>(driver.topPage())) << k;
        EXPECT_TRUE(driver.isTextShown("退出系统")) << "the tab's page is on screen";
      } else {
        EXPECT_EQ(driver.topPageTitle(), entry.tabs[k]) << k;
      }
    }
    EXPECT_EQ((*opened)[0]->link, PageLink(BusPageLink{.XianLuOrZhanDian = 0}));
    content()->popViewController(false);
    advance(1);
  }
}

}  // namespace
