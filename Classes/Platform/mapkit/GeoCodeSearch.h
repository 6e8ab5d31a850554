#pragma once

#include "Coordinate2D.h"
#include "mapkit/GeoCodeSearchDelegate.h"
#include "mapkit/MapServiceCall.h"

#include <memory>

namespace mapkit {

// The map kit's reverse geocoder: the address of a point and the places
// near it, asked of the map server in the background. A request is sent at
// once and answered later on the run loop through the delegate, with a
// SearchErrorCode as a whole number (0 for an answer, ResultNotFound when
// the server knows no address there, NetworkError without a reply,
// ServerError for any other reply that is not a result). A newer request
// replaces a running one; a cancelled or destroyed geocoder calls back no
// more.
class GeoCodeSearch {
 public:
  GeoCodeSearch() = default;
  ~GeoCodeSearch();
  GeoCodeSearch(const GeoCodeSearch&) = delete;
  GeoCodeSearch& operator=(const GeoCodeSearch&) = delete;

  // Held weakly; a cleared or gone delegate hears nothing.
  void setDelegate(std::weak_ptr<GeoCodeSearchDelegate> delegate) { delegate_ = std::move(delegate); }
  // False, and nothing sent, for a point that is not on the earth or when
  // the map kit has no server.
  bool reverseGeoCode(Coordinate2D point);
  void cancel();
  bool isSearching() const;

 private:
  void answered(const std::string& body, SearchErrorCode code);

  std::weak_ptr<GeoCodeSearchDelegate> delegate_;
  MapServiceCall call_;
};

}  // namespace mapkit
