/*
 * Samples ScreenShake at chosen times: start is told when a shake begins, and offsetAt and
 * isShaking answer for the time they are passed, so no real clock or window is needed.
 */
#include <gtest/gtest.h>

#include "ScreenShake.h"

#include <cmath>

namespace {

TEST(ScreenShakeTest, AStillScreenIsNotMoved) {
  ScreenShake shake;
  EXPECT_FALSE(shake.isShaking(0));
  EXPECT_EQ(shake.offsetAt(0), 0);
  EXPECT_EQ(shake.offsetAt(100), 0);
}

TEST(ScreenShakeTest, TheScreenJumpsLeftAndRightLessAndLessThenRests) {
  ScreenShake shake;
  shake.start(10);
  const double frame = 1.0 / 30;
  // Above the amplitude, so that the first frame's offset passes the comparison below.
  double previousSize = ScreenShake::kAmplitude + 1;
  int sides = 0;
  double previous = 0;
  // Frames of the window, a little after the shake began.
  for (double now = 10.01; now < 10 + ScreenShake::kDuration; now += frame) {
    const double offset = shake.offsetAt(now);
    EXPECT_TRUE(shake.isShaking(now));
    EXPECT_NE(offset, 0) << "at " << now - 10;
    EXPECT_LE(std::abs(offset), previousSize) << "at " << now - 10;
    // Counts changes of sign; zero means there is no earlier frame to compare with.
    if (previous != 0 && (offset > 0) != (previous > 0)) ++sides;
    previousSize = std::abs(offset);
    previous = offset;
  }
  EXPECT_GE(sides, 6) << "each frame or two the screen changes side";
  EXPECT_EQ(shake.offsetAt(10 + ScreenShake::kDuration), 0);
  EXPECT_FALSE(shake.isShaking(10 + ScreenShake::kDuration));
  EXPECT_EQ(shake.offsetAt(9.99), 0) << "nothing before it starts";
}

TEST(ScreenShakeTest, AVibrationDuringAShakeStartsItOver) {
  ScreenShake shake;
  shake.start(0);
  shake.start(0.25);
  EXPECT_TRUE(shake.isShaking(0.5));
  // The full amplitude at 0.25 shows that the fade is measured from the second start, not from 0.
  EXPECT_DOUBLE_EQ(shake.offsetAt(0.25), ScreenShake::kAmplitude);
}

}  // namespace
