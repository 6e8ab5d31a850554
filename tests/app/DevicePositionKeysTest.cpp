/*
 * Checks which position a key press leads to. DevicePositionKeys::target takes the key, the
 * position so far and the centre, and gives an empty optional when no move is possible.
 */
#include "DevicePositionKeys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Key = DevicePositionKeys::Key;

TEST(DevicePositionKeysTest, TheCentreKeyPlacesTheDeviceAndTheArrowsMoveItAStep) {
  const std::optional<Coordinate2D> centre = Coordinate2D{32.04, 118.78};
  const auto placed = DevicePositionKeys::target(Key::Centre, std::nullopt, centre);
  ASSERT_TRUE(placed);
  EXPECT_DOUBLE_EQ(placed->latitude, 32.04);

  const struct {
    Key key;
    double latitude;
    double longitude;
  } moves[] = {{Key::North, 32.041, 118.78}, {Key::South, 32.039, 118.78}, {Key::West, 32.04, 118.779},
               {Key::East, 32.04, 118.781}};
  for (const auto& move : moves) {
    // Each arrow starts from the same placed point, so the steps do not add up: 32.04 plus 0.001
    // gives 32.041 to the north.
    const auto to = DevicePositionKeys::target(move.key, placed, std::nullopt);
    ASSERT_TRUE(to);
    EXPECT_NEAR(to->latitude, move.latitude, 1e-9);
    EXPECT_NEAR(to->longitude, move.longitude, 1e-9);
  }
}

TEST(DevicePositionKeysTest, NothingMovesWithoutAPositionACentreOrRoomOnTheEarth) {
  EXPECT_FALSE(DevicePositionKeys::target(Key::North, std::nullopt, Coordinate2D{32, 118}));
  EXPECT_FALSE(DevicePositionKeys::target(Key::Centre, Coordinate2D{32, 118}, std::nullopt));
  // A step past the pole or past longitude 180 yields nothing; it is neither clamped nor wrapped
  // round.
  EXPECT_FALSE(DevicePositionKeys::target(Key::North, Coordinate2D{90, 118}, std::nullopt));
  EXPECT_FALSE(DevicePositionKeys::target(Key::East, Coordinate2D{0, 180}, std::nullopt));
}

}  // namespace
