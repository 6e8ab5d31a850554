/*
 * Checks that a marquee title stays still while it fits, and otherwise scrolls at its set rate and
 * repeats.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/MarqueeLabel.h"

namespace {

class MarqueeLabelTest : public UiFixture {};

TEST_F(MarqueeLabelTest, ATitleMovesOnlyWhenItDoesNotFitAndComesRoundAgain) {
  ui::MarqueeLabel label(ui::Rect{0, 0, 100, 40});
  label.setRate(100);
  label.setText("短");
  EXPECT_FALSE(label.needsScrolling());
  EXPECT_EQ(label.scrollOffsetAt(loop().now() + 3), 0);
  label.setText("一条很长很长很长很长的新闻标题在这里滚动");
  ASSERT_TRUE(label.needsScrolling());
  const double start = loop().now();
  EXPECT_NEAR(label.scrollOffsetAt(start + 0.5), 50, 1e-9);
  // A lap is the text plus the gap. At rate 100 it takes lap / 100 seconds, so half a second later
  // the offset is 50 again.
  const double lap = label.textWidth() + ui::MarqueeLabel::kLoopGap;
  EXPECT_NEAR(label.scrollOffsetAt(start + lap / 100 + 0.5), 50, 1e-6) << "it comes round again";
}

}  // namespace
