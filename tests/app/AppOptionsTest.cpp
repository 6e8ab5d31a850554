/*
 * Pins down which command lines `AppOptions::parse` accepts and what it reads from them. Each test
 * passes its words through a local helper that builds an argc/argv pair as `main` would receive
 * it. Two tests check the values read, with and without a window, and the last one checks that bad
 * lines throw std::invalid_argument.
 */
#include "AppOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

AppOptions parse(std::vector<std::string> words) {
  // Stands in the place of the program name, argv[0]. It must go in before the pointers are taken,
  // since inserting moves the strings.
  words.insert(words.begin(), "busrider");
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  return AppOptions::parse(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptionsTest, ReadsEachFaceOfTheCommandLine) {
  const AppOptions window = parse({"--resources", "R", "--data", "D"});
  EXPECT_EQ(window.resources, "R");
  EXPECT_EQ(window.data, "D");
  EXPECT_FALSE(window.headless);
  EXPECT_TRUE(window.script.empty());

  const AppOptions headless = parse({"--headless", "--script", "s.script", "--shots", "out"});
  EXPECT_TRUE(headless.headless);
  EXPECT_EQ(headless.script, "s.script");
  EXPECT_EQ(headless.shots, "out");

  // In the window a script runs first, and the window stays.
  const AppOptions watched = parse({"--script", "s.script"});
  EXPECT_FALSE(watched.headless);
  EXPECT_EQ(watched.script, "s.script");

  // Without the option the scale stays unset instead of taking a default, so the caller can tell
  // the two cases apart.
  EXPECT_FALSE(window.scale.has_value());
  EXPECT_EQ(parse({"--scale", "1"}).scale, 1);
  EXPECT_EQ(parse({"--scale", "2", "--script", "s.script"}).scale, 2);
}

TEST(AppOptionsTest, ReadsTheDevicePositionForEitherFace) {
  EXPECT_FALSE(parse({}).location.has_value());
  const auto windowed = parse({"--location", "32.04,118.78"}).location;
  // ASSERT ends the test here if the position is missing, before the lines below dereference an
  // empty optional.
  ASSERT_TRUE(windowed);
  // Latitude comes first here, the reverse of the simulator's --center, which takes LON,LAT.
  EXPECT_DOUBLE_EQ(windowed->latitude, 32.04);
  EXPECT_DOUBLE_EQ(windowed->longitude, 118.78);
  const auto headless = parse({"--headless", "--script", "s.script", "--location", "-33.9,151.2"}).location;
  ASSERT_TRUE(headless);
  EXPECT_DOUBLE_EQ(headless->latitude, -33.9);
  EXPECT_DOUBLE_EQ(headless->longitude, 151.2);
}

TEST(AppOptionsTest, RefusesLinesThatCannotBeCarriedOut) {
  // The position rows cover a missing part, a wrong separator, each coordinate out of range and
  // trailing text. "nan" has its own row because it compares false with both limits, so a plain
  // range check could let it pass.
  const std::vector<std::vector<std::string>> refused = {
      {"--headless"},                  // nothing to run without a window
      {"--shots", "out"},              // screenshots of no script
      {"--script"},                    // an option without its value
      {"--resources"},
      {"--fullscreen"},                // unknown
      {"--scale", "3"},                // the window is drawn at 1x or 2x only
      {"--scale", "2x"},
      {"--scale"},
      {"--headless", "--script", "s.script", "--scale", "2"},  // no window to scale
      {"--location"},                  // where the device is: LAT,LON in degrees
      {"--location", "32.04"},
      {"--location", "32.04;118.78"},
      {"--location", "91,118.78"},
      {"--location", "32.04,-180.1"},
      {"--location", "nan,118.78"},
      {"--location", "32.04,118.78x"},
  };
  for (const auto& words : refused) {
    // The message gives only the first word of the line, so rows that share an option look alike
    // in a failure.
    EXPECT_THROW(parse(words), std::invalid_argument) << words.front();
  }
}

}  // namespace
