#include "SdlScreen.h"

#include <gtest/gtest.h>

namespace {

// The screen at 2x is 640 x 1136 window units, and the window's frame
// needs room above it.
TEST(SdlScreenTest, OpensAtTwiceTheSizeOnlyWhereTheDisplayHasRoom) {
  struct Case {
    int width, height, scale;
  };
  const Case cases[] = {
      {1280, 1024, 1},  // a common desktop: too short
      {1920, 1080, 1},
      {2560, 1440, 2},
      {3840, 2160, 2},
      {640, 1136 + SdlScreen::kFrameAllowance, 2},  // just enough
      {639, 2000, 1},                               // too narrow
      {640, 1136, 1},                               // no room for the frame
      {0, 0, 1},
  };
  for (const Case& display : cases) {
    EXPECT_EQ(SdlScreen::scaleThatFits(display.width, display.height), display.scale)
        << display.width << " x " << display.height;
  }
}

}  // namespace
