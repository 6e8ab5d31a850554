/*
 * Checks when animations and the progress overlay's fade take effect, on a clock that the tests
 * move with advance. An undelayed animation sets its end values at once, and its duration only
 * decides when the completion runs. A delay holds back the changes as well.
 */
#include "UiFixture.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/ProgressOverlay.h"

#include <gtest/gtest.h>

namespace {

class AnimationTest : public UiFixture {};

TEST_F(AnimationTest, EndValuesAtOnceAndTheCompletionAfterTheDuration) {
  auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
  view->setAlpha(0);
  // A negative value means that the completion has not run yet.
  double finishedAt = -1;
  const double start = loop().now();
  ui::Animation::animate(0.3, [&] { view->setAlpha(1); }, [&](bool finished) {
    EXPECT_TRUE(finished);
    finishedAt = loop().now() - start;
  });
  EXPECT_EQ(view->alpha(), 1);
  loop().runDue();
  EXPECT_LT(finishedAt, 0);
  advance(0.29);
  EXPECT_LT(finishedAt, 0);
  advance(0.01);
  EXPECT_NEAR(finishedAt, 0.3, 1e-9);
}

TEST_F(AnimationTest, ADelayedAnimationChangesAtItsDelay) {
  auto view = std::make_shared<ui::View>();
  bool done = false;
  // The duration comes first, then the delay: the change falls at 1.0 and the completion at 1.5.
  ui::Animation::animate(0.5, 1.0, [&] { view->setAlpha(0); }, [&](bool) { done = true; });
  EXPECT_EQ(view->alpha(), 1);
  advance(1.0);
  EXPECT_EQ(view->alpha(), 0);
  EXPECT_FALSE(done);
  advance(0.5);
  EXPECT_TRUE(done);
}

TEST_F(AnimationTest, TheProgressOverlayCoversItsViewAndLeavesAfterItsFade) {
  auto page = std::make_shared<ui::View>(ui::Rect{0, 64, 320, 504});
  window->addSubview(page);
  auto button = std::make_shared<ui::Button>(ui::Rect{100, 200, 100, 50});
  int taps = 0;
  button->addAction([&](ui::Control&) { ++taps; });
  page->addSubview(button);
  auto overlay = ui::ProgressOverlay::showAddedTo(page, true);
  overlay->setLabelText("请稍后...");
  overlay->setTag(1987);
  // The overlay is a subview of the page, so it starts at 0,0 and not at the page's own y of 64.
  EXPECT_EQ(overlay->frame(), (ui::Rect{0, 0, 320, 504}));
  EXPECT_TRUE(driver.isTextShown("请稍后..."));
  // In the window the button spans y 264 to 314 (64 + 200, 50 high), so this point would hit it
  // without the overlay.
  EXPECT_FALSE(driver.tapAt({150, 290}));  // the covered button is out of reach
  EXPECT_EQ(taps, 0);

  ASSERT_TRUE(ui::ProgressOverlay::hideFor(*page, true));
  EXPECT_EQ(page->viewWithTag(1987), overlay);  // still fading
  advance(ui::ProgressOverlay::kFadeDuration);
  EXPECT_EQ(page->viewWithTag(1987), nullptr);
  EXPECT_FALSE(ui::ProgressOverlay::hideFor(*page, false));
}

}  // namespace
