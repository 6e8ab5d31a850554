#pragma once

#include "DateFormat.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace net {
class HttpRequest;
}

// Registers the device with the bus-information service at most once a
// day. The day is recorded only when the service confirms the
// registration, so a refused or failed one is tried again on the next call.
class ClientRegistration {
 public:
  using Date = DateFormat::Date;

  struct Device {
    std::string deviceId;
    std::string hardwareModel;
    std::string systemVersion;
    std::string appName;
    std::string appVersion;
  };

  static constexpr const char* kDateKey = "ClientRegisterDate";
  static constexpr double kTimeOutSeconds = 60;

  // Sends the registration in the background unless it is not due; returns
  // the request sent, or nullptr. Failures are silent.
  static std::shared_ptr<net::HttpRequest> registerIfDue(const Device& device,
                                                         Date today = std::chrono::system_clock::now());
  // Due unless a stored registration date is today or later.
  static bool isDue(Date today);
  // Confirmed only by an IsSuccess of true (the JSON true or the text "true");
  // false, any other value, a missing key or an unreadable reply are not.
  static bool isSuccessReply(std::string_view replyText);
};
