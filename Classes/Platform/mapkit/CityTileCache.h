#pragma once

#include "mapkit/CityMap.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <tuple>

typedef struct _cairo_surface cairo_surface_t;

namespace mapkit {

// The drawn city, in square tiles of kTileSize points per whole zoom level and pixel
// scale: a tile is drawn once, and a frame then copies the tiles it shows. Keeps
// the tiles used last within a budget of bytes. When a new tile needs room, the
// tiles of other zoom levels and pixel scales go first (a pinch leaves them
// behind), then the ones of the tile's own level used longest ago. The last
// kFrameTiles tiles used always stay, so that a frame never evicts the tiles it
// shows, whatever their size.
class CityTileCache {
 public:
  static constexpr int kTileSize = 256;
  static constexpr std::size_t kMaxBytes = std::size_t{24} << 20;
  // More than a frame shows: a screen of 320 x 568 points covers at most 3 x 5
  // tiles, even stretched from the zoom level half a level up.
  static constexpr std::size_t kFrameTiles = 16;

  explicit CityTileCache(std::shared_ptr<const CityMap> map, std::size_t maxBytes = kMaxBytes)
      : map_(std::move(map)), maxBytes_(maxBytes) {}
  ~CityTileCache();
  CityTileCache(const CityTileCache&) = delete;
  CityTileCache& operator=(const CityTileCache&) = delete;

  // The tile at (column, row) of the zoom level, drawn at `pixelScale` pixels per
  // point. It stays valid until the next call.
  cairo_surface_t* tile(int zoom, long column, long row, double pixelScale);
  std::size_t size() const { return tiles_.size(); }
  // The bytes of the kept tiles' pixels.
  std::size_t bytes() const { return bytes_; }
  int drawnCount() const { return drawn_; }
  // Whether the tile is kept (drawn and not evicted).
  bool holds(int zoom, long column, long row, double pixelScale) const;

 private:
  // Zoom level, column, row, pixel scale in hundredths.
  using Key = std::tuple<int, long, long, int>;
  struct Entry {
    cairo_surface_t* surface;
    std::size_t bytes;
    std::list<Key>::iterator use;
  };

  static Key keyOf(int zoom, long column, long row, double pixelScale);
  static std::size_t bytesOf(double pixelScale);
  cairo_surface_t* draw(int zoom, long column, long row, double pixelScale) const;
  // Evicts tiles until `incoming` more bytes fit in the budget, or only a
  // frame's tiles are left.
  void makeRoomFor(const Key& incoming, std::size_t bytes);
  void evict(std::list<Key>::iterator use);

  std::shared_ptr<const CityMap> map_;
  std::size_t maxBytes_;
  std::map<Key, Entry> tiles_;
  // Most recently used first.
  std::list<Key> uses_;
  std::size_t bytes_ = 0;
  int drawn_ = 0;
};

}  // namespace mapkit
