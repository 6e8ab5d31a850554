/*
 * Keeps drawn map tiles as cairo surfaces and draws the ones that are missing. A lookup that hits
 * moves the tile to the front of the use list; a miss first makes room, then draws and files the
 * new tile. The tile map, the use list and the byte count describe the same set of tiles, so they
 * must change together. The cache owns the surfaces, and eviction or destruction frees them.
 */
#include "mapkit/CityTileCache.h"

#include "mapkit/CityMapPainter.h"
#include "mapkit/Mercator.h"

#include <cairo.h>

#include <cmath>
#include <iterator>

namespace mapkit {

namespace {

int pixelsOf(double pixelScale) { return static_cast<int>(std::lround(CityTileCache::kTileSize * pixelScale)); }

// The pixels of one level and scale (the key's zoom and pixel scale).
bool sameLevel(const std::tuple<int, long, long, int>& a, const std::tuple<int, long, long, int>& b) {
  return std::get<0>(a) == std::get<0>(b) && std::get<3>(a) == std::get<3>(b);
}

}  // namespace

CityTileCache::~CityTileCache() {
  for (auto& [key, entry] : tiles_) cairo_surface_destroy(entry.surface);
}

// The scale is rounded to hundredths so that keys compare exactly: 1.5 becomes 150.
CityTileCache::Key CityTileCache::keyOf(int zoom, long column, long row, double pixelScale) {
  return {zoom, column, row, static_cast<int>(std::lround(pixelScale * 100))};
}

// RGB24 takes four bytes per pixel, so a tile at scale 2 has 512 rows of 2048 bytes, 1 MiB in all.
std::size_t CityTileCache::bytesOf(double pixelScale) {
  const int pixels = pixelsOf(pixelScale);
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, pixels);
  return static_cast<std::size_t>(stride) * static_cast<std::size_t>(pixels);
}

bool CityTileCache::holds(int zoom, long column, long row, double pixelScale) const {
  return tiles_.count(keyOf(zoom, column, row, pixelScale)) != 0;
}

cairo_surface_t* CityTileCache::tile(int zoom, long column, long row, double pixelScale) {
  const Key key = keyOf(zoom, column, row, pixelScale);
  const auto found = tiles_.find(key);
  if (found != tiles_.end()) {
    // Splicing moves the list node without copying it, so the iterator stored in the entry stays
    // valid.
    uses_.splice(uses_.begin(), uses_, found->second.use);
    return found->second.surface;
  }
  const std::size_t bytes = bytesOf(pixelScale);
  makeRoomFor(key, bytes);
  cairo_surface_t* surface = draw(zoom, column, row, pixelScale);
  uses_.push_front(key);
  tiles_.emplace(key, Entry{surface, bytes, uses_.begin()});
  bytes_ += bytes;
  ++drawn_;
  return surface;
}

cairo_surface_t* CityTileCache::draw(int zoom, long column, long row, double pixelScale) const {
  const int pixels = pixelsOf(pixelScale);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels, pixels);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, pixelScale, pixelScale);
  // The map points along one tile edge. Multiplied by column and row it gives the tile's top left
  // corner, so adjoining tiles share their edges.
  const double span = kTileSize * Mercator::mapPointsPerScreenPoint(zoom);
  const MapProjection projection{{column * span, row * span}, Mercator::mapPointsPerScreenPoint(zoom)};
  CityMapPainter(*map_, zoom).draw(cr, projection, {projection.origin, span, span});
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

void CityTileCache::makeRoomFor(const Key& incoming, std::size_t bytes) {
  // With the incoming tile, the last kFrameTiles used stay.
  constexpr std::size_t kKept = kFrameTiles - 1;
  const auto overBudget = [&] { return bytes_ + bytes > maxBytes_ && uses_.size() > kKept; };
  if (!overBudget()) return;
  // More than fifteen tiles are listed once the check above has passed, so the step to the
  // fifteenth stays inside the list.
  const auto oldestKept = std::next(uses_.begin(), static_cast<long>(kKept) - 1);
  // The first pass evicts only other levels and scales, the second the incoming tile's own. Both
  // walk from the least recently used end.
  for (bool ownLevel : {false, true}) {
    for (auto use = std::prev(uses_.end()); overBudget() && use != oldestKept;) {
      // The iterator steps on before the eviction, which erases the node it stood on.
      const auto older = use--;
      if (sameLevel(*older, incoming) == ownLevel) evict(older);
    }
  }
}

void CityTileCache::evict(std::list<Key>::iterator use) {
  const auto found = tiles_.find(*use);
  cairo_surface_destroy(found->second.surface);
  bytes_ -= found->second.bytes;
  tiles_.erase(found);
  // The list node goes last because the lookup above reads its key from it.
  uses_.erase(use);
}

}  // namespace mapkit
