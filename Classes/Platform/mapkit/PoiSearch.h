#pragma once

#include "mapkit/MapServiceCall.h"
#include "mapkit/PoiSearchDelegate.h"

#include <memory>

namespace mapkit {

// The map kit's search for places around a point by keyword, a page at a
// time, asked of the map server in the background and answered through the
// delegate on the run loop. A newer search replaces a running one; a
// cancelled or destroyed search calls back no more.
class PoiSearch {
 public:
  PoiSearch() = default;
  ~PoiSearch();
  PoiSearch(const PoiSearch&) = delete;
  PoiSearch& operator=(const PoiSearch&) = delete;

  // Held weakly; a cleared or gone delegate hears nothing.
  void setDelegate(std::weak_ptr<PoiSearchDelegate> delegate) { delegate_ = std::move(delegate); }
  // False, and nothing sent, for an empty keyword, a centre that is not on
  // the earth, a negative page, a page size or radius that is not positive,
  // or when the map kit has no server.
  bool poiSearchNearBy(const NearbySearchOption& option);
  void cancel();
  bool isSearching() const;

 private:
  void answered(const std::string& body, SearchErrorCode code);

  std::weak_ptr<PoiSearchDelegate> delegate_;
  MapServiceCall call_;
};

}  // namespace mapkit
