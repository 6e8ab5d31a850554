/*
 * Checks how a screen's height, scale and idiom are turned into a resolution class, and which
 * class the application's own screen falls into.
 */
#include "ScreenResolution.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Idiom = ScreenResolution::Idiom;

TEST(ScreenResolutionTest, ClassifiesScreensByHeightTimesScaleAndIdiom) {
  struct Case {
    const char* name;
    ScreenResolution::Screen screen;
    int expected;
  };
  // Phones are classed by height times scale, with each limit belonging to the lower class: 480 ×
  // 2 = 960 gives 2, and 481 × 2 = 962 gives 3. Without a scale a phone is class 1 whatever its
  // height.
  const Case cases[] = {
      {"320x480 at 1", {480, 1.0, Idiom::Phone}, 1},
      {"320x480 at 2, exactly 960 pixels", {480, 2.0, Idiom::Phone}, 2},
      {"320x568 at 2", {568, 2.0, Idiom::Phone}, 3},
      {"just above 480 pixels", {241, 2.0, Idiom::Phone}, 2},
      {"just above 960 pixels", {481, 2.0, Idiom::Phone}, 3},
      {"phone without a scale", {568, std::nullopt, Idiom::Phone}, 1},
      {"no idiom counts as a phone", {568, 2.0, std::nullopt}, 3},
      {"tablet without a scale", {1024, std::nullopt, Idiom::Pad}, 4},
      {"tablet with a scale", {1024, 2.0, Idiom::Pad}, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenResolution::classify(c.screen), c.expected) << c.name;
  }
}

TEST(ScreenResolutionTest, ThisApplicationsScreenIsATallPhone) {
  EXPECT_EQ(ScreenResolution::currentResolution(), 3);
  EXPECT_TRUE(ScreenResolution::isRunningOniPhone5());
  EXPECT_TRUE(ScreenResolution::isRunningOniPhone());
}

}  // namespace
