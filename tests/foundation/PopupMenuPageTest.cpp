/*
 * Checks the round menu that PopupMenuBuilder lays over a content page: where its start button
 * goes, how the items fan out from it, which view a touch lands on in each state, and how a chosen
 * index gets back to the page. show() puts a page into a navigation controller and runs the work
 * already due; initPopupMenu then adds the menu to that page's view. From there the tests tap
 * window points, and advance() carries the menu through its 0.3 second animation, without which it
 * stays opening or closing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FramedPage.h"
#include "PopupMenuBuilder.h"
#include "UiFixture.h"
#include "ui/NavigationController.h"
#include "ui/RadialMenu.h"
#include "ui/RadialMenuDelegate.h"

namespace {

// A content page that hears the menu's choices.
class ContentPage : public FramedPage, public ui::RadialMenuDelegate {
 public:
  // Indices in the order they were reported, so a wrong index and a second report for the same tap
  // both show.
  std::vector<int> chosen;
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { chosen.push_back(index); }
};
// The two list pages whose menu sits above the news ticker.
class ZiXunXinXi : public ContentPage {};
class ShiWuZhaoLingListPage : public ContentPage {};

class PopupMenuPageTest : public UiFixture {
 protected:
  // The path is set on the class, not on one image, so it outlasts the test unless the destructor
  // replaces it.
  PopupMenuPageTest() { ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images"); }
  ~PopupMenuPageTest() override { ui::Image::setSearchPath(""); }

  // Returns the page under its own type, so that a test can read chosen. The name hides the base
  // class's show(), hence the qualified call inside.
  template <class Page>
  std::shared_ptr<Page> show() {
    auto page = std::make_shared<Page>();
    UiFixture::show(std::make_shared<ui::NavigationController>(page));
    loop().runDue();
    return page;
  }

  // Where a point of the menu lies in the window.
  static ui::Point inWindow(const ui::RadialMenu& menu, ui::Point point) { return menu.convertToWindow(point); }
};

TEST_F(PopupMenuPageTest, TheStartButtonSitsNearTheBottomLeftAndHigherOnTheTickerLists) {
  struct Case {
    std::shared_ptr<ui::ViewController> page;
    ui::Point start;
  };
  // All three get the height 568 and differ only in their class: 568 - 114 = 454 for the plain
  // page, 568 - 144 = 424 for the two list pages.
  const Case cases[] = {
      {std::make_shared<ContentPage>(), {50, 454}},
      {std::make_shared<ZiXunXinXi>(), {50, 424}},
      {std::make_shared<ShiWuZhaoLingListPage>(), {50, 424}},
  };
  for (const Case& c : cases) {
    const ui::Point start = PopupMenuBuilder::startPoint(*c.page, 568);
    EXPECT_EQ(start.x, c.start.x);
    EXPECT_EQ(start.y, c.start.y);
  }
}

TEST_F(PopupMenuPageTest, TheMenuCoversThePageAndFansItsItemsOverAQuarterCircle) {
  auto page = show<ContentPage>();
  auto menu = PopupMenuBuilder::initPopupMenu(*page, {}, {"a.png", "b.png", "c.png", "d.png"});
  EXPECT_EQ(page->view()->subviews().back(), menu) << "above the page's views";
  EXPECT_EQ(menu->frame(), page->view()->bounds());
  EXPECT_EQ(menu->startPoint().x, 50);
  EXPECT_EQ(menu->startPoint().y, 454);
  EXPECT_EQ(menu->menuWholeAngle(), std::numbers::pi / 2);
  EXPECT_EQ(menu->endRadius(), 150);
  EXPECT_EQ(menu->farRadius(), 150);
  EXPECT_EQ(menu->nearRadius(), 100);
  EXPECT_EQ(menu->animationDuration(), 0.3);
  ASSERT_EQ(menu->menuItems().size(), 4u);
  // From straight up to straight right of the start point.
  const ui::Point first = menu->menuItems().front()->endPoint();
  // With the start at (50, 454) and a radius of 150 the fan ends at (50, 304) and (200, 454); y
  // grows downwards, so up is a subtraction.
  const ui::Point last = menu->menuItems().back()->endPoint();
  EXPECT_NEAR(first.x, 50, 1e-9);
  EXPECT_NEAR(first.y, 454 - 150, 1e-9);
  EXPECT_NEAR(last.x, 50 + 150, 1e-9);
  EXPECT_NEAR(last.y, 454, 1e-9);
}

TEST_F(PopupMenuPageTest, ATapOnTheThirdItemReportsIndexTwoAndClosesTheMenu) {
  auto page = show<ContentPage>();
  // Two titles go with four images: the item tapped below, index 2, has an image but no title and
  // must still answer.
  auto menu = PopupMenuBuilder::initPopupMenu(*page, {"收藏", "分享"}, {"a.png", "b.png", "c.png", "d.png"}, true);
  ASSERT_TRUE(driver.tapAt(inWindow(*menu, menu->startPoint()))) << driver.lastError();
  advance(0.3);
  ASSERT_EQ(menu->state(), ui::RadialMenu::State::Open);
  ASSERT_TRUE(driver.tapAt(inWindow(*menu, menu->menuItems()[2]->endPoint()))) << driver.lastError();
  // Read before time moves on: the choice is reported with the tap itself, not when the closing
  // animation ends.
  EXPECT_EQ(page->chosen, std::vector<int>{2});
  advance(0.3);
  EXPECT_EQ(menu->state(), ui::RadialMenu::State::Closed);
}

TEST_F(PopupMenuPageTest, TouchesReachThePageOnlyWhileTheMenuIsClosed) {
  auto page = show<ContentPage>();
  auto menu = PopupMenuBuilder::initPopupMenu(*page, {}, {"a.png", "b.png"});
  // 200 points right of and 254 above the start button, about 323 away and so well outside the
  // 150-point fan: no item can lie here.
  const ui::Point elsewhere = inWindow(*menu, {250, 200});
  const ui::Point start = inWindow(*menu, menu->startPoint());

  EXPECT_NE(window->hitTest(elsewhere), menu.get()) << "closed: only the start button takes touches";
  EXPECT_EQ(window->hitTest(start), menu->startButton().get());

  // Opens the menu without a tap and lets no time pass, so the next check sees it in the middle of
  // opening.
  menu->startButtonTapped();
  EXPECT_NE(window->hitTest(start), menu->startButton().get()) << "while it opens it takes no touch";
  advance(0.3);
  EXPECT_EQ(window->hitTest(elsewhere), menu.get()) << "open: every touch on the page is the menu's";
  ASSERT_TRUE(driver.tapAt(elsewhere));
  EXPECT_EQ(menu->state(), ui::RadialMenu::State::Closing) << "a touch beside the items closes it";
  EXPECT_TRUE(page->chosen.empty());
}

TEST_F(PopupMenuPageTest, TheStarSwitchesWhicheverItemItIsAskedFor) {
  auto page = show<ContentPage>();
  auto menu = PopupMenuBuilder::initPopupMenu(*page, {}, {"favorites_btn.png", "b.png", "c.png"});
  const auto& items = menu->menuItems();
  PopupMenuBuilder::setAwesomeMenuItemImage(*menu, 0, true);
  EXPECT_EQ(items[0]->contentImageView()->image(), ui::Image::named("favorites_btn_red.png"));
  PopupMenuBuilder::setAwesomeMenuItemImage(*menu, 0, false);
  EXPECT_EQ(items[0]->contentImageView()->image(), ui::Image::named("favorites_btn.png"));
  // This item was built with c.png, yet it gets the red star too: the switch goes by the index and
  // not by the image the item had.
  PopupMenuBuilder::setAwesomeMenuItemImage(*menu, 2, true);
  EXPECT_EQ(items[2]->contentImageView()->image(), ui::Image::named("favorites_btn_red.png"));
  PopupMenuBuilder::setAwesomeMenuItemImage(*menu, 7, true);  // no such item: nothing happens
}

}  // namespace
