#pragma once

#include "mapkit/MapServiceCall.h"
#include "mapkit/RouteSearchDelegate.h"

#include <memory>

namespace mapkit {

// The map kit's transit route search: public-transport plans between two
// points of a city, asked of the map server in the background and answered
// through the delegate on the run loop. A newer search replaces a running
// one; a cancelled or destroyed search calls back no more.
class RouteSearch {
 public:
  RouteSearch() = default;
  ~RouteSearch();
  RouteSearch(const RouteSearch&) = delete;
  RouteSearch& operator=(const RouteSearch&) = delete;

  // Held weakly; a cleared or gone delegate hears nothing.
  void setDelegate(std::weak_ptr<RouteSearchDelegate> delegate) { delegate_ = std::move(delegate); }
  // False, and nothing sent, for an empty city, an end that is not on the
  // earth, or when the map kit has no server.
  bool transitSearch(const TransitRoutePlanOption& option);
  void cancel();
  bool isSearching() const;

 private:
  void answered(const std::string& body, SearchErrorCode code);

  std::weak_ptr<RouteSearchDelegate> delegate_;
  MapServiceCall call_;
};

}  // namespace mapkit
