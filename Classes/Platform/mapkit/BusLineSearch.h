#pragma once

#include "mapkit/BusLineResult.h"
#include "mapkit/SearchErrorCode.h"

#include <functional>
#include <memory>
#include <string>

namespace net {
class HttpRequest;
}

namespace mapkit {

// The map kit's bus-line search by the kit's line id and city, asked of the map
// server in the background; the completion runs on the run loop with the result or
// an error code. A newer search replaces a running one; a cancelled or destroyed
// search calls back no more.
class BusLineSearch {
 public:
  static constexpr double kTimeoutSeconds = 15;
  using Completion = std::function<void(const BusLineResult&, SearchErrorCode)>;

  BusLineSearch() = default;
  ~BusLineSearch();
  BusLineSearch(const BusLineSearch&) = delete;
  BusLineSearch& operator=(const BusLineSearch&) = delete;

  void setCompletion(Completion completion) { completion_ = std::move(completion); }
  // Starts the search; false, and nothing sent, when the city or the line id is
  // empty or the map kit has no server.
  bool busLineSearch(const std::string& city, const std::string& uid);
  void cancel();
  bool isSearching() const;

 private:
  void finish(net::HttpRequest& reply);
  void deliver(const BusLineResult& result, SearchErrorCode code);

  Completion completion_;
  std::shared_ptr<net::HttpRequest> request_;
};

}  // namespace mapkit
