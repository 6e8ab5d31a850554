#pragma once

#include "EventSource.h"
#include "Transport.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

typedef void CURL;
typedef void CURLM;

namespace platform {
class RunLoop;
}

namespace net {

// libcurl underneath: background requests on one multi handle pumped by the
// run loop (connections are reused between requests, and so are the easy
// handles of finished ones), blocking requests on one easy handle of their
// own, driven in slices so that the wait's hook (platform::BlockingWait)
// runs while they wait.
class CurlTransport : public Transport, public platform::EventSource {
 public:
  explicit CurlTransport(platform::RunLoop& loop);
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  Id start(const TransportRequest& request, Completion completion) override;
  void cancel(Id id) override;
  TransportOutcome perform(const TransportRequest& request) override;

  void pump(double maxWaitSeconds) override;
  bool busy() const override { return !transfers_.empty(); }

 private:
  struct Transfer;
  // Hands finished transfers to the loop; how many it handed.
  int collectFinished();
  // A handle for a new background transfer, one that served before if any.
  CURL* takeHandle();
  // A handle off the multi handle, to serve again or be let go.
  void giveBack(CURL* handle);

  platform::RunLoop& loop_;
  CURLM* multi_ = nullptr;
  CURLM* blockingMulti_ = nullptr;
  CURL* blockingHandle_ = nullptr;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  std::vector<CURL*> idleHandles_;
  Id nextId_ = 1;
  std::shared_ptr<std::set<Id>> awaitingDelivery_ = std::make_shared<std::set<Id>>();
};

}  // namespace net
