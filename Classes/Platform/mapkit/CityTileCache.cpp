#include "mapkit/CityTileCache.h"

#include "mapkit/CityMapPainter.h"
#include "mapkit/Mercator.h"

#include <cairo.h>

#include <cmath>

namespace mapkit {

CityTileCache::~CityTileCache() {
  for (auto& [key, entry] : tiles_) cairo_surface_destroy(entry.surface);
}

cairo_surface_t* CityTileCache::tile(int zoom, long column, long row, double pixelScale) {
  const Key key{zoom, column, row, static_cast<int>(std::lround(pixelScale * 100))};
  const auto found = tiles_.find(key);
  if (found != tiles_.end()) {
    uses_.splice(uses_.begin(), uses_, found->second.use);
    return found->second.surface;
  }
  if (tiles_.size() >= kMaxTiles) evictOldest();
  cairo_surface_t* surface = draw(zoom, column, row, pixelScale);
  uses_.push_front(key);
  tiles_.emplace(key, Entry{surface, uses_.begin()});
  ++drawn_;
  return surface;
}

cairo_surface_t* CityTileCache::draw(int zoom, long column, long row, double pixelScale) const {
  const int pixels = static_cast<int>(std::lround(kTileSize * pixelScale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels, pixels);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, pixelScale, pixelScale);
  const double span = kTileSize * Mercator::mapPointsPerScreenPoint(zoom);
  const MapProjection projection{{column * span, row * span}, Mercator::mapPointsPerScreenPoint(zoom)};
  CityMapPainter(*map_, zoom).draw(cr, projection, {projection.origin, span, span});
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

void CityTileCache::evictOldest() {
  const Key oldest = uses_.back();
  uses_.pop_back();
  const auto found = tiles_.find(oldest);
  cairo_surface_destroy(found->second.surface);
  tiles_.erase(found);
}

}  // namespace mapkit
