#pragma once

#include <memory>
#include <string>
#include <vector>

namespace net {
class HttpRequest;
}

// Tells the ad service that the rider used an ad's phone or address
// button. The reply is of no interest and a failure shows nothing. A new
// report does not cut short the ones still on their way; what is still
// running goes with the reporter, so no reply reaches an owner that is gone.
class AdClickReporter {
 public:
  static constexpr double kTimeoutSeconds = 20;
  // Where the click happened: the city list (or a city ad) or anywhere else.
  static constexpr const char* kCityLocation = "1";
  static constexpr const char* kOtherLocation = "2";

  AdClickReporter() = default;
  ~AdClickReporter();
  AdClickReporter(const AdClickReporter&) = delete;
  AdClickReporter& operator=(const AdClickReporter&) = delete;

  void report(const std::string& adid, const std::string& location);

 private:
  std::vector<std::shared_ptr<net::HttpRequest>> requests_;
};
