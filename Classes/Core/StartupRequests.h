#pragma once

#include "NewsRecord.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace net {
class HttpRequest;
}

// The background requests of the application's start: all lines (kept for
// the line completion), the version check and the ticker's news. Each runs
// on the main loop without blocking; failures change nothing.
class StartupRequests {
 public:
  static constexpr double kAllRoutesTimeout = 60;
  static constexpr double kVersionTimeout = 10;
  static constexpr double kNewsTimeout = 60;
  // Store keys written here.
  static constexpr const char* kAllBusInfoKey = "allBusInfo";
  static constexpr const char* kVersionKey = "版本";
  static constexpr const char* kVersionInfoKey = "版本信息";

  using NewsHandler = std::function<void(std::vector<NewsRecord>)>;

  StartupRequests() = default;
  // A request still running is cancelled, so that its callbacks never run.
  ~StartupRequests();
  StartupRequests(const StartupRequests&) = delete;
  StartupRequests& operator=(const StartupRequests&) = delete;

  // Keeps the raw reply text under "allBusInfo" when it holds at least one entry.
  void requestAllRoutes();
  // Compares the offered version with the installed one and stores the
  // outcome; a reply that names no version changes nothing.
  void jianCeBanBen();
  // Fetches the first news page; the handler gets the entries of a list
  // reply (none for any other reply) and is not called on failure.
  void fetchNews(NewsHandler handler);

  const std::shared_ptr<net::HttpRequest>& allRoutesRequest() const { return formRequest_; }

  // Reply handling, public for the delegate's tests of odd replies.
  static void applyAllRoutesReply(const std::string& replyText);
  static void applyVersionReply(const std::string& replyText, const std::string& installedVersion);
  static std::vector<NewsRecord> newsOf(const std::string& replyText);

 private:
  std::shared_ptr<net::HttpRequest> formRequest_;
};
