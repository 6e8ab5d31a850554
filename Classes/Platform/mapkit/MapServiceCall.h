#pragma once

#include "mapkit/SearchErrorCode.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace net {
class HttpRequest;
}

namespace mapkit {

// One question to the map server, in the background. Its answer runs on the
// run loop with the reply's body and how the reply reads: NoError for a
// reply of status 200 (the body is the result), the server's own code when
// such a body says {"status": n} with n not 0, ResultNotFound for status 404,
// ServerError for any other reply, NetworkError for none. A newer call
// replaces a running one; a cancelled or destroyed call answers no more.
class MapServiceCall {
 public:
  static constexpr double kTimeoutSeconds = 15;
  using Answer = std::function<void(const std::string& body, SearchErrorCode)>;

  MapServiceCall() = default;
  ~MapServiceCall();
  MapServiceCall(const MapServiceCall&) = delete;
  MapServiceCall& operator=(const MapServiceCall&) = delete;

  // False, and nothing sent, when the map kit has no server.
  bool start(const std::string& path, const std::vector<std::pair<std::string, std::string>>& values, Answer answer);
  void cancel();
  bool isRunning() const;

  // Degrees as the map server reads them (six decimals).
  static std::string degrees(double value);

 private:
  void finish(net::HttpRequest& reply);
  void deliver(const std::string& body, SearchErrorCode code);

  Answer answer_;
  std::shared_ptr<net::HttpRequest> request_;
};

}  // namespace mapkit
