/*
 * Follows toasts through their whole life on the window: where they are placed, how large their
 * box is, and when they fade and disappear. They are raised through PublicMethod::setAlertInfo or
 * InfoToast::showInfo and then looked up among the window's subviews, since they do not belong to
 * the page. Time moves only when a test advances it, so phases can be checked to a hundredth of a
 * second.
 */
#include "InfoToast.h"
#include "PublicMethodViews.h"
#include "UiFixture.h"
#include "ui/NavigationController.h"
#include "ui/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Phase = InfoToast::Phase;

// A window with a navigation stack whose top page raises the toasts.
class InfoToastPageTest : public UiFixture {
 protected:
  // Layout runs before any toast is raised, because a toast takes its position from the page's
  // frame at that moment.
  InfoToastPageTest() {
    home = std::make_shared<ui::ViewController>();
    navigation = std::make_shared<ui::NavigationController>(home);
    show(navigation);
    window->layoutTree();
  }

  // Keeps the order of the window's subviews, in which a later toast comes after, and so above, an
  // earlier one.
  std::vector<std::shared_ptr<InfoToast>> toastsOnWindow() const {
    std::vector<std::shared_ptr<InfoToast>> toasts;
    for (const auto& view : window->subviews()) {
      if (auto toast = std::dynamic_pointer_cast<InfoToast>(view)) toasts.push_back(toast);
    }
    return toasts;
  }
  // A wrong count is recorded as a failure but does not stop the test. Null comes back only when
  // there is no toast, so callers still assert on the pointer.
  std::shared_ptr<InfoToast> onlyToast() const {
    auto toasts = toastsOnWindow();
    EXPECT_EQ(toasts.size(), 1u);
    return toasts.empty() ? nullptr : toasts.front();
  }
  static std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  }

  std::shared_ptr<ui::ViewController> home;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(InfoToastPageTest, FadesInShowsFadesOutAndLeavesTheWindowOnSchedule) {
  PublicMethod::setAlertInfo("网络连接不畅", *home->view());
  auto toast = onlyToast();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->alpha(), 1.0);  // animations put their end values in place at once

  struct Checkpoint {
    double at;
    Phase phase;
    bool onWindow;
  };
  // Each pair of checkpoints brackets a boundary by a hundredth of a second: 0.3 s ends the fade
  // in, 1.0 s starts the fade out, 1.5 s ends it, and 2.5 s takes the toast off the window. For
  // the last second it is invisible but still attached.
  const Checkpoint timeline[] = {
      {0.29, Phase::FadingIn, true},   {0.31, Phase::Shown, true},       {0.99, Phase::Shown, true},
      {1.01, Phase::FadingOut, true},  {1.49, Phase::FadingOut, true},   {1.51, Phase::Invisible, true},
      {2.49, Phase::Invisible, true},  {2.51, Phase::Removed, false},
  };
  double now = 0;
  for (const auto& checkpoint : timeline) {
    // Checkpoints are absolute times while advance() takes a step, so from 0.29 to 0.31 the clock
    // moves by 0.02.
    advance(checkpoint.at - now);
    now = checkpoint.at;
    SCOPED_TRACE("at " + std::to_string(checkpoint.at) + " s");
    EXPECT_EQ(toast->phase(), checkpoint.phase);
    EXPECT_EQ(toast->superview() == window.get(), checkpoint.onWindow);
  }
  // The test's own pointer keeps the toast alive after it has left the window, so its final state
  // can still be read.
  EXPECT_EQ(toast->alpha(), 0.0);
  EXPECT_TRUE(toastsOnWindow().empty());
}

TEST_F(InfoToastPageTest, AShortTextGetsADarkGreyBoxWithRoomAroundItCentredOnTheWindow) {
  auto& page = *home->view();
  PublicMethod::setAlertInfo("收藏成功", page);
  auto toast = onlyToast();
  ASSERT_TRUE(toast);

  const ui::Size text = InfoToast::measure("收藏成功");
  EXPECT_GT(text.width, 0);
  EXPECT_LT(text.width, InfoToast::kMaxTextWidth);
  EXPECT_EQ(toast->fontSize(), text);
  // A tenth of the text's size on every side.
  EXPECT_DOUBLE_EQ(toast->frame().width(), 1.2 * text.width);
  // A tenth on both sides makes a factor of 1.2: a text 15 points high gets a box 18 points high.
  EXPECT_DOUBLE_EQ(toast->frame().height(), 1.2 * text.height);
  EXPECT_EQ(toast->bgColor(), ui::Color::rgb(85, 85, 85));
  EXPECT_EQ(toast->info(), "收藏成功");

  // On the window, not on the page; the page's half height is taken as a
  // window coordinate, so the toast stands above the middle of a page that
  // lies below the bar.
  EXPECT_EQ(toast->superview(), window.get());
  // If the page began at the very top of the window, page and window coordinates would agree and
  // the last check could not tell them apart.
  ASSERT_GT(page.frameInWindow().y(), 0);
  EXPECT_DOUBLE_EQ(toast->center().x, page.center().x);
  EXPECT_DOUBLE_EQ(toast->center().y, 0.5 * page.frame().height());
  EXPECT_LT(toast->center().y, page.frameInWindow().center().y);
}

TEST_F(InfoToastPageTest, TheFractionIsClampedToTheViewsHeightAndTheBoxToTheWindowBelowTheTitleBar) {
  auto view = std::make_shared<ui::View>(ui::Rect{100, 10, 100, 200});
  home->view()->addSubview(view);
  struct Case {
    float fraction;
    double centreY;
  };
  // The view is 200 points high, so 0.25 gives 50; its own y of 10 is not added. Fractions below 0
  // and NaN count as 0, and 3.0 counts as 1.
  const Case cases[] = {{-0.5f, 0},  {0.0f, 0},   {0.25f, 50}, {1.0f, 200},
                        {3.0f, 200}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("fraction " + std::to_string(c.fraction));
    auto toast = InfoToast::showInfo("请稍后", ui::Color::darkGrayColor(), *view, c.fraction);
    // The view's centre x as its own superview reports it.
    EXPECT_DOUBLE_EQ(toast->center().x, 150);
    // Near the top the box moves down until it lies ten points below the
    // title bar: a panel's toast never covers the page's title.
    EXPECT_DOUBLE_EQ(toast->center().y, std::max(c.centreY, 64 + 10 + toast->frame().height() / 2));
    toast->remove();
  }
}

// The box holds its whole text, wrapped, as long as the window can hold the box.
TEST_F(InfoToastPageTest, ALongTextWrapsAtTwoHundredPointsAndTheBoxHoldsItWithinTheWindow) {
  const std::string oneLine = "暂无数据";
  // The height of a text known to fit on one line serves as the yardstick for whether the long
  // texts wrapped.
  const double lineHeight = InfoToast::measure(oneLine).height;
  struct Case {
    int pieces;
    bool whole;
  };
  // Four and twelve repetitions still fit whole; two hundred exceed the greatest text height and
  // are cut.
  for (const Case& c : {Case{4, true}, Case{12, true}, Case{200, false}}) {
    SCOPED_TRACE(c.pieces);
    const std::string text = repeated("暂无该站点公交信息", c.pieces);
    PublicMethod::setAlertInfo(text, *home->view());
    auto toast = onlyToast();
    ASSERT_TRUE(toast);
    // An independent measurement with the same font, wrapping and width but a height of 0, which
    // gives the size the whole text needs.
    const ui::Size laidOut = ui::TextLayout::measure(
        text, {ui::Font::system(12), ui::Color::blackColor(), ui::TextAlignment::Left, ui::LineBreakMode::WordWrap, 0},
        {InfoToast::kMaxTextWidth, 0});
    EXPECT_GT(toast->fontSize().height, 1.5 * lineHeight);
    EXPECT_LE(toast->fontSize().width, InfoToast::kMaxTextWidth);
    if (c.whole) {
      EXPECT_EQ(toast->fontSize(), laidOut) << "the text is cut";
    } else {
      EXPECT_DOUBLE_EQ(toast->fontSize().height, InfoToast::kMaxTextHeight);
    }
    EXPECT_DOUBLE_EQ(toast->frame().height(), 1.2 * toast->fontSize().height);
    // The small tolerance absorbs floating-point rounding when the box sits exactly on the limit.
    EXPECT_GE(toast->frame().y(), 64 + 10 - 1e-9);
    EXPECT_LE(toast->frame().maxY(), window->bounds().height() - 10);
    // Must go before the next round, because onlyToast() expects a single toast on the window.
    toast->remove();
  }
}

// The first toast is raised at 0 s and leaves at 2.5 s, the second at 0.5 s and leaves at 3.0 s.
// At 2.5 s the second is 2.0 s old, which falls in its invisible phase.
TEST_F(InfoToastPageTest, TwoToastsOverlapAndEachKeepsItsOwnSchedule) {
  PublicMethod::setAlertInfo("网络连接不畅", *home->view());
  advance(0.5);
  PublicMethod::setAlertInfo("暂无数据", *home->view());
  auto toasts = toastsOnWindow();
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0]->info(), "网络连接不畅");
  EXPECT_EQ(toasts[1]->info(), "暂无数据");  // the later one on top
  EXPECT_DOUBLE_EQ(toasts[0]->center().x, toasts[1]->center().x);
  EXPECT_DOUBLE_EQ(toasts[0]->center().y, toasts[1]->center().y);

  advance(2.0);  // 2.5 s after the first
  ASSERT_EQ(toastsOnWindow().size(), 1u);
  EXPECT_EQ(toastsOnWindow().front()->info(), "暂无数据");
  EXPECT_EQ(toasts[1]->phase(), Phase::Invisible);
  advance(0.51);
  EXPECT_TRUE(toastsOnWindow().empty());
}

TEST_F(InfoToastPageTest, AToastOutlivesThePageThatRaisedIt) {
  std::weak_ptr<ui::ViewController> gone;
  {
    auto page = std::make_shared<ui::ViewController>();
    gone = page;
    navigation->pushViewController(page, false);
    PublicMethod::setAlertInfo("收藏成功", *page->view());
    // The pop gives up the stack's hold on the page, and the end of the block gives up the test's
    // own.
    navigation->popViewController(false);
  }
  advance(0.5);
  // The page is really destroyed while the toast is still showing, so the toast must neither own
  // the page nor reach back to it.
  EXPECT_TRUE(gone.expired());
  auto toast = onlyToast();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->phase(), Phase::Shown);
  advance(2.0);
  EXPECT_TRUE(toastsOnWindow().empty());
}

TEST_F(InfoToastPageTest, EveryToastIsReportedToTheApplicationWithItsTime) {
  // Moves the clock off zero first, so that a report carrying no real time would not pass by
  // chance.
  advance(3);
  PublicMethod::setAlertInfo("网络连接不畅", *home->view());
  const auto& log = ui::Application::shared().toasts();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.front().text, "网络连接不畅");
  EXPECT_DOUBLE_EQ(log.front().time, loop().now());
}

}  // namespace
