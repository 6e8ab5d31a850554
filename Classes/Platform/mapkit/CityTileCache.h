#pragma once

#include "mapkit/CityMap.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <tuple>

typedef struct _cairo_surface cairo_surface_t;

namespace mapkit {

// The drawn city, in square tiles of kTileSize points per whole zoom level and pixel
// scale: a tile is drawn once, and a frame then copies the tiles it shows. Keeps
// the tiles used last, up to a bound.
class CityTileCache {
 public:
  static constexpr int kTileSize = 256;
  static constexpr std::size_t kMaxTiles = 160;

  explicit CityTileCache(std::shared_ptr<const CityMap> map) : map_(std::move(map)) {}
  ~CityTileCache();
  CityTileCache(const CityTileCache&) = delete;
  CityTileCache& operator=(const CityTileCache&) = delete;

  // The tile at (column, row) of the zoom level, drawn at `pixelScale` pixels per point.
  cairo_surface_t* tile(int zoom, long column, long row, double pixelScale);
  std::size_t size() const { return tiles_.size(); }
  int drawnCount() const { return drawn_; }

 private:
  using Key = std::tuple<int, long, long, int>;
  struct Entry {
    cairo_surface_t* surface;
    std::list<Key>::iterator use;
  };

  cairo_surface_t* draw(int zoom, long column, long row, double pixelScale) const;
  void evictOldest();

  std::shared_ptr<const CityMap> map_;
  std::map<Key, Entry> tiles_;
  std::list<Key> uses_;
  int drawn_ = 0;
};

}  // namespace mapkit
