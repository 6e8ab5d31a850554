/*
 * Checks which tiles a cache with a byte budget keeps and which it drops. Each test draws runs of
 * tiles in a chosen order, then asks holds() tile by tile, so the order of use decides the
 * outcome. All caches share one city map, read once.
 */
#include "DemoCityMap.h"
#include "mapkit/CityMap.h"
#include "mapkit/CityTileCache.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace {

using mapkit::CityTileCache;

// Tiles at one pixel a point: 256 KiB each.
constexpr double kScale = 1;
constexpr std::size_t kTileBytes = std::size_t{256} * 256 * 4;

class CityTileCacheTest : public ::testing::Test {
 protected:
  static std::shared_ptr<const mapkit::CityMap> city() {
    static const auto map = mapkit::CityMap::fromJson(demoCityMapBody());
    return map;
  }
  // Draws tiles first to last - 1 of a row of the zoom level.
  static void use(CityTileCache& cache, int zoom, long first, long last) {
    // A failed assertion here leaves this helper only; the calling test goes on.
    for (long column = first; column < last; ++column) ASSERT_TRUE(cache.tile(zoom, column, 0, kScale));
  }
};

TEST_F(CityTileCacheTest, KeepsItsPixelsWithinItsBytesEvictingTheTilesUsedLongestAgo) {
  CityTileCache cache(city(), 20 * kTileBytes);
  use(cache, 16, 0, 16);
  use(cache, 16, 0, 1);  // used again: now newer than 1 to 15
  use(cache, 16, 16, 30);

  // Tiles 0 to 15 and 16 to 29 are drawn once each, and the second use of tile 0 draws nothing.
  // Thirty tiles in room for 20 means ten go: 1 to 10, the longest unused.
  EXPECT_EQ(cache.drawnCount(), 30);
  EXPECT_EQ(cache.size(), 20u);
  EXPECT_EQ(cache.bytes(), 20 * kTileBytes);
  EXPECT_TRUE(cache.holds(16, 0, 0, kScale));
  for (long column = 1; column < 11; ++column) EXPECT_FALSE(cache.holds(16, column, 0, kScale)) << column;
  for (long column = 11; column < 30; ++column) EXPECT_TRUE(cache.holds(16, column, 0, kScale)) << column;
}

TEST_F(CityTileCacheTest, TilesOfAnotherZoomLevelGoBeforeOlderOnesOfTheLevelShown) {
  CityTileCache cache(city(), 40 * kTileBytes);
  use(cache, 16, 0, 20);
  use(cache, 15, 0, 20);  // a pinch out and back
  use(cache, 16, 20, 25);

  // 45 tiles in room for 40 means five go. Those of level 16 are older, yet the five come from
  // level 15, oldest first.
  EXPECT_EQ(cache.size(), 40u);
  for (long column = 0; column < 25; ++column) EXPECT_TRUE(cache.holds(16, column, 0, kScale)) << column;
  for (long column = 0; column < 5; ++column) EXPECT_FALSE(cache.holds(15, column, 0, kScale)) << column;
  EXPECT_TRUE(cache.holds(15, 5, 0, kScale));
}

TEST_F(CityTileCacheTest, AFramesWorthOfTilesStaysWhateverItsSize) {
  CityTileCache cache(city(), 1);
  use(cache, 16, 0, 20);

  // One byte has room for no tile, so the minimum alone decides: 20 drawn and 16 kept, the newest.
  EXPECT_EQ(cache.size(), CityTileCache::kFrameTiles);
  for (long column = 0; column < 4; ++column) EXPECT_FALSE(cache.holds(16, column, 0, kScale)) << column;
  for (long column = 4; column < 20; ++column) EXPECT_TRUE(cache.holds(16, column, 0, kScale)) << column;
}

}  // namespace
