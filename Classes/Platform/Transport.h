#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace net {

struct TransportRequest {
  std::string method = "GET";
  std::string url;
  double timeoutSeconds = 60;
  std::vector<std::pair<std::string, std::string>> form;  // POST form values
};

// What came back: a reply (any status), or a failure with its reason.
struct TransportOutcome {
  bool arrived = false;
  int status = 0;
  std::string contentType;
  // The reply's Date header as it came, blanks trimmed; empty when none.
  std::string date;
  std::string body;
  std::string error;

  static TransportOutcome failure(std::string reason) {
    TransportOutcome outcome;
    outcome.error = std::move(reason);
    return outcome;
  }
};

// Moves requests over the wire (or pretends to, in tests).
class Transport {
 public:
  using Completion = std::function<void(TransportOutcome)>;
  using Id = std::uint64_t;

  virtual ~Transport() = default;
  // Starts a request in the background. The completion runs later on the
  // main run loop, never inside this call.
  virtual Id start(const TransportRequest& request, Completion completion) = 0;
  // After this the completion of that request never runs.
  virtual void cancel(Id id) = 0;
  // Sends a request and waits for its outcome. Nothing else of the run loop
  // runs meanwhile.
  virtual TransportOutcome perform(const TransportRequest& request) = 0;
};

}  // namespace net
