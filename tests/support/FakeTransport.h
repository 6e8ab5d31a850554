#pragma once

#include "Transport.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class RunLoop;
}

namespace net {

// A scripted transport for tests. Each rule maps a URL (exact, or a prefix
// when the pattern ends with "*") to a reply, a failure, or a reply after a
// delay on the run loop's clock; the newest matching rule wins. A request
// that no rule matches fails as an unreachable host. Every request is recorded.
class FakeTransport : public Transport {
 public:
  static constexpr const char* kJsonType = "application/json; charset=utf-8";

  explicit FakeTransport(platform::RunLoop& loop);
  ~FakeTransport() override { live_->clear(); }

  void reply(std::string pattern, std::string body, int status = 200, std::string contentType = kJsonType);
  void replyAfter(std::string pattern, double delaySeconds, std::string body, int status = 200,
                  std::string contentType = kJsonType);
  void fail(std::string pattern, std::string reason = "connection refused");
  // A reply computed from the URL, for replies that depend on the request.
  void replyWith(std::string pattern, std::function<std::string(const std::string& url)> body);
  void clearRules() { rules_.clear(); }
  // Every reply from now on carries this Date header (none by default).
  void setReplyDate(std::string dateHeader) { replyDate_ = std::move(dateHeader); }

  const std::vector<std::string>& requestedUrls() const { return requested_; }
  std::vector<std::string> requestedUrlsContaining(const std::string& part) const;
  const std::vector<TransportRequest>& requests() const { return requests_; }
  void clearRecord();

  Id start(const TransportRequest& request, Completion completion) override;
  void cancel(Id id) override;
  TransportOutcome perform(const TransportRequest& request) override;

 private:
  struct Rule {
    std::string pattern;
    bool fails = false;
    std::string reason;
    double delay = 0;
    int status = 200;
    std::string contentType;
    std::string body;
    std::function<std::string(const std::string&)> bodyOf;
  };

  const Rule* match(const std::string& url) const;
  void record(const TransportRequest& request);
  // When the outcome is known and how long it takes within the time-out.
  double outcomeFor(const TransportRequest& request, TransportOutcome& outcome) const;

  platform::RunLoop& loop_;
  std::vector<Rule> rules_;
  std::string replyDate_;
  std::vector<std::string> requested_;
  std::vector<TransportRequest> requests_;
  std::map<Id, std::uint64_t> pending_;  // request id -> run loop call id
  std::shared_ptr<std::set<Id>> live_ = std::make_shared<std::set<Id>>();
  Id nextId_ = 1;
};

}  // namespace net
