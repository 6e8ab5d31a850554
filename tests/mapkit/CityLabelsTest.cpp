/*
 * Checks which street and place names a city map letters at a zoom level, and that none of them
 * collide on screen. The helpers rebuild each label as a rectangle in screen points, turned by its
 * angle, and compare the rectangles in pairs with a geometry test of their own, independent of the
 * code that placed the labels. The demo city serves the broad checks; a tiny city built from JSON
 * serves the one where two places compete for the same room.
 */
#include "DemoCityMap.h"
#include "mapkit/CityLabels.h"
#include "mapkit/CityMap.h"
#include "mapkit/Mercator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using mapkit::CityLabels;

// A label's outline on screen at its zoom level: four corners, turned as it is drawn.
using Outline = std::array<ui::Point, 4>;

// Rotates the corners about the centre and keeps them in order round the outline, so that
// neighbours in the array form an edge, which overlap() relies on. With centre (10, 20), size 4 by
// 2 and a quarter turn, the first corner, at offset (-2, -1), lands on (11, 18).
Outline turned(ui::Point centre, ui::Size size, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  Outline corners;
  const double xs[] = {-1, 1, 1, -1}, ys[] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    const double x = xs[i] * size.width / 2, y = ys[i] * size.height / 2;
    corners[static_cast<std::size_t>(i)] = {centre.x + x * c - y * s, centre.y + x * s + y * c};
  }
  return corners;
}

// Separating axes: two convex outlines overlap when no edge direction of
// either keeps them apart.
bool overlap(const Outline& a, const Outline& b) {
  for (const Outline* shape : {&a, &b}) {
    for (std::size_t i = 0; i < 4; ++i) {
      const ui::Point p = (*shape)[i], q = (*shape)[(i + 1) % 4];
      // The axis is perpendicular to the edge. It is left unscaled, since both outlines are
      // projected on the same axis and only the order of the results matters.
      const ui::Point axis{q.y - p.y, p.x - q.x};
      double minA = INFINITY, maxA = -INFINITY, minB = INFINITY, maxB = -INFINITY;
      for (const ui::Point& corner : a) {
        const double d = corner.x * axis.x + corner.y * axis.y;
        minA = std::min(minA, d), maxA = std::max(maxA, d);
      }
      for (const ui::Point& corner : b) {
        const double d = corner.x * axis.x + corner.y * axis.y;
        minB = std::min(minB, d), maxB = std::max(maxB, d);
      }
      // Outlines that just touch count as apart, hence <= and not <. An outline without width or
      // height also has an edge of no length, whose zero axis projects everything to 0 and so
      // reports no overlap.
      if (maxA <= minB || maxB <= minA) return false;
    }
  }
  return true;
}

// Label centres are in map points while their sizes are in screen points, so the centres are
// divided by the scale of the zoom level before the two are combined. A place's box is worked out
// from its point by placeLabelBox(), and the outline uses the centre of that box, not the point
// itself.
std::vector<Outline> outlinesAt(const mapkit::CityMap& map, int zoom) {
  const double perPoint = mapkit::Mercator::mapPointsPerScreenPoint(zoom);
  const CityLabels& labels = map.labelsAt(zoom);
  std::vector<Outline> outlines;
  for (const auto& street : labels.streets())
    outlines.push_back(turned({street.centre.x / perPoint, street.centre.y / perPoint}, street.size, street.angle));
  for (const auto& place : labels.places()) {
    const ui::Rect box =
        CityLabels::placeLabelBox({place.place->point.x / perPoint, place.place->point.y / perPoint}, place.size);
    outlines.push_back(turned(box.center(), box.size, 0));
  }
  return outlines;
}

// Streets hold lists of points and places a location, each as longitude, then latitude. The other
// layers are present but empty.
std::string cityWith(const nlohmann::json& streets, const nlohmann::json& places) {
  return nlohmann::json{{"streets", streets},
                        {"blocks", nlohmann::json::array()},
                        {"water", nlohmann::json::array()},
                        {"parks", nlohmann::json::array()},
                        {"places", places}}
      .dump();
}

TEST(CityLabelsTest, NoTwoNamesOverlapAtAnyZoomLevelOfTheDemoCity) {
  const auto map = mapkit::CityMap::fromJson(demoCityMapBody());
  ASSERT_TRUE(map);
  for (int zoom = CityLabels::kStreetsFromZoom; zoom <= 19; ++zoom) {
    SCOPED_TRACE(zoom);
    auto outlines = outlinesAt(*map, zoom);
    // Left to right, each compared with those that start before it ends.
    const auto left = [](const Outline& o) { return std::min({o[0].x, o[1].x, o[2].x, o[3].x}); };
    const auto right = [](const Outline& o) { return std::max({o[0].x, o[1].x, o[2].x, o[3].x}); };
    std::sort(outlines.begin(), outlines.end(), [&](const Outline& a, const Outline& b) { return left(a) < left(b); });
    for (std::size_t i = 0; i < outlines.size(); ++i) {
      // Since the outlines are sorted by left edge, the first one starting at or beyond the right
      // edge of i ends the search: all later ones start there or further right. With spans 0 to
      // 10, 8 to 12 and 15 to 20, the first is compared with the second only.
      for (std::size_t j = i + 1; j < outlines.size() && left(outlines[j]) < right(outlines[i]); ++j)
        ASSERT_FALSE(overlap(outlines[i], outlines[j])) << i << " " << j;
    }
  }
}

TEST(CityLabelsTest, StreetsAreNamedFromTheZoomWhereNamesFitAndPlacesFromTheirOwn) {
  const auto map = mapkit::CityMap::fromJson(demoCityMapBody());
  ASSERT_TRUE(map);
  std::set<std::string> streets;
  for (const auto& street : map->streets()) streets.insert(street.name);
  for (const int zoom : {14, 15, 16, 17}) {
    std::set<std::string> named;
    // A street may carry several labels, so the names are gathered in a set before they are
    // compared with the city's own.
    for (const auto& label : map->labelsAt(zoom).streets()) named.insert(*label.name);
    EXPECT_EQ(named, streets) << "every street named at zoom " << zoom;
  }
  EXPECT_TRUE(map->labelsAt(14).places().empty()) << "places are lettered from 14.5";
  EXPECT_FALSE(map->labelsAt(16).places().empty());
  EXPECT_TRUE(map->labelsAt(12).streets().empty());
  EXPECT_LT(map->labelsAt(15).places().size(), map->labelsAt(18).places().size()) << "more room, more names";
}

TEST(CityLabelsTest, OfTwoPlacesThatWouldOverlapTheOneListedFirstIsLettered) {
  const auto map = mapkit::CityMap::fromJson(
      cityWith({{{"name", "中山路"}, {"points", {{118.77, 32.04}, {118.80, 32.04}}}}},
               {{{"name", "鼓楼公园"}, {"location", {118.785, 32.042}}},
                {{"name", "鼓楼医院"}, {"location", {118.7853, 32.0423}}},
                {{"name", "玄武湖"}, {"location", {118.785, 32.046}}}}));
  ASSERT_TRUE(map);
  std::vector<std::string> lettered;
  for (const auto& label : map->labelsAt(16).places()) lettered.push_back(label.place->name);
  // At this zoom the hospital, 0.0003 degrees from the park both ways, finds its room taken by the
  // park listed before it. The lake, 0.004 degrees north of the park, has room of its own.
  EXPECT_EQ(lettered, (std::vector<std::string>{"鼓楼公园", "玄武湖"}));
  std::vector<std::string> nearer;
  for (const auto& label : map->labelsAt(19).places()) nearer.push_back(label.place->name);
  EXPECT_EQ(nearer.size(), 3u) << "far enough apart once zoomed in";
  ASSERT_FALSE(map->labelsAt(16).streets().empty());
  // The street's two points share a latitude, so it runs level across the screen.
  EXPECT_NEAR(map->labelsAt(16).streets()[0].angle, 0, 1e-9) << "along the street, upright";
}

}  // namespace
