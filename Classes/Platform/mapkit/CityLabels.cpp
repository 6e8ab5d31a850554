#include "mapkit/CityLabels.h"

#include "mapkit/Mercator.h"
#include "ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mapkit {
namespace {

// A stretch of street bending less than this is straight enough for a name.
constexpr double kMaxBend = 12 * std::numbers::pi / 180;
// A name keeps this far from both ends of its stretch, clear of the crossings.
constexpr double kEndMargin = 6;
// A block gets one name for each this many points of its length.
constexpr double kNameEvery = 320;

ui::Size measured(const std::string& name, const ui::Font& font) {
  ui::TextStyle style;
  style.font = font;
  return ui::TextLayout::measure(name, style, {0, 0});
}

double directionOf(ui::Point from, ui::Point to) { return std::atan2(to.y - from.y, to.x - from.x); }

double bendBetween(double a, double b) {
  double bend = std::fmod(std::abs(a - b), 2 * std::numbers::pi);
  if (bend > std::numbers::pi) bend = 2 * std::numbers::pi - bend;
  return bend;
}

// The direction turned into the half-turn where text reads left to right.
double upright(double angle) {
  if (angle > std::numbers::pi / 2) return angle - std::numbers::pi;
  if (angle < -std::numbers::pi / 2) return angle + std::numbers::pi;
  return angle;
}

// The upright box holding a box of this size turned by the angle around the centre.
ui::Rect turnedBox(ui::Point centre, ui::Size size, double angle) {
  const double c = std::abs(std::cos(angle));
  const double s = std::abs(std::sin(angle));
  const double width = size.width * c + size.height * s;
  const double height = size.width * s + size.height * c;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

ui::Rect padded(const ui::Rect& box) { return box.insetBy(-CityLabels::kSpacing / 2, -CityLabels::kSpacing / 2); }

}  // namespace

ui::Size CityLabels::NameWidths::streetName(const std::string& name) {
  return sizeOf(streets_, name, ui::Font::system(kFontSize));
}

ui::Size CityLabels::NameWidths::placeName(const std::string& name) {
  return sizeOf(places_, name, ui::Font::boldSystem(kFontSize));
}

ui::Size CityLabels::NameWidths::sizeOf(std::unordered_map<std::string, ui::Size>& known, const std::string& name,
                                        const ui::Font& font) {
  const auto found = known.find(name);
  if (found != known.end()) return found->second;
  return known.emplace(name, measured(name, font)).first->second;
}

// The boxes taken so far, filed by the square cells they touch, so that a
// new box is compared only with its neighbours.
class CityLabels::Space {
 public:
  // Takes the box when it overlaps none taken before.
  bool take(const ui::Rect& box) {
    const Cells cells = cellsOf(box);
    for (long long x = cells.firstX; x <= cells.lastX; ++x) {
      for (long long y = cells.firstY; y <= cells.lastY; ++y) {
        const auto found = boxes_.find(key(x, y));
        if (found == boxes_.end()) continue;
        for (const ui::Rect& taken : found->second) {
          if (taken.intersects(box)) return false;
        }
      }
    }
    for (long long x = cells.firstX; x <= cells.lastX; ++x) {
      for (long long y = cells.firstY; y <= cells.lastY; ++y) boxes_[key(x, y)].push_back(box);
    }
    return true;
  }

 private:
  static constexpr double kCell = 128;
  struct Cells {
    long long firstX, firstY, lastX, lastY;
  };
  static Cells cellsOf(const ui::Rect& box) {
    return {static_cast<long long>(std::floor(box.minX() / kCell)), static_cast<long long>(std::floor(box.minY() / kCell)),
            static_cast<long long>(std::floor(box.maxX() / kCell)), static_cast<long long>(std::floor(box.maxY() / kCell))};
  }
  static long long key(long long x, long long y) { return (x << 32) ^ (y & 0xffffffffLL); }

  std::unordered_map<long long, std::vector<ui::Rect>> boxes_;
};

CityLabels::CityLabels(const CityMap& map, int zoom, NameWidths& widths)
    : perPoint_(Mercator::mapPointsPerScreenPoint(zoom)) {
  Space space;
  if (zoom >= kStreetsFromZoom) placeStreetNames(map, widths, space);
  if (placesShown(zoom)) placePlaces(map, widths, space);
}

void CityLabels::placeStreetNames(const CityMap& map, NameWidths& widths, Space& space) {
  for (const CityMap::Street& street : map.streets()) {
    if (!street.name.empty()) placeStreetName(street, widths.streetName(street.name), space);
  }
}

// Along each straight enough stretch that can hold the name: spread over
// every block long enough for it, else in the middle of the stretch.
void CityLabels::placeStreetName(const CityMap::Street& street, ui::Size size, Space& space) {
  const double needed = size.width + 2 * kEndMargin;
  std::vector<ui::Point> named;
  auto nameAt = [&](ui::Point centre, double direction) {
    for (const ui::Point& other : named) {
      if (std::hypot(other.x - centre.x, other.y - centre.y) < kRepeatSpacing) return;
    }
    const double angle = upright(direction);
    if (!space.take(padded(turnedBox(centre, size, angle)))) return;
    named.push_back(centre);
    streets_.push_back({&street.name, {centre.x * perPoint_, centre.y * perPoint_}, angle, size});
  };
  const std::vector<MapPoint>& points = street.points;
  std::size_t first = 0;
  while (first + 1 < points.size()) {
    const double direction = directionOf(onScreen(points[first]), onScreen(points[first + 1]));
    std::size_t last = first + 1;
    while (last + 1 < points.size() &&
           bendBetween(directionOf(onScreen(points[last]), onScreen(points[last + 1])), direction) < kMaxBend) {
      ++last;
    }
    const ui::Point from = onScreen(points[first]);
    const ui::Point to = onScreen(points[last]);
    if (std::hypot(to.x - from.x, to.y - from.y) >= needed) {
      bool blockHoldsIt = false;
      for (std::size_t i = first; i < last; ++i) {
        const ui::Point a = onScreen(points[i]);
        const ui::Point b = onScreen(points[i + 1]);
        if (std::hypot(b.x - a.x, b.y - a.y) < needed) continue;
        blockHoldsIt = true;
        // A long block (zoomed in) carries its name more than once.
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const int names = std::max(1, static_cast<int>(length / kNameEvery));
        for (int k = 0; k < names; ++k) {
          const double t = (k + 0.5) / names;
          nameAt({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, directionOf(a, b));
        }
      }
      if (!blockHoldsIt) nameAt({(from.x + to.x) / 2, (from.y + to.y) / 2}, directionOf(from, to));
    }
    first = last;
  }
}

void CityLabels::placePlaces(const CityMap& map, NameWidths& widths, Space& space) {
  for (const CityMap::Place& place : map.places()) {
    const ui::Point dot = onScreen(place.point);
    const ui::Size size = widths.placeName(place.name);
    const ui::Rect label = placeLabelBox(dot, size);
    // The dot belongs to the label: the box reaches down to its bottom.
    const ui::Rect box{label.x(), label.y(), label.width(), label.height() + 2 * kPlaceDotRadius};
    if (space.take(padded(box))) places_.push_back({&place, size});
  }
}

}  // namespace mapkit
