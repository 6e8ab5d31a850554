#pragma once

#include <memory>

namespace net {

class Transport;

// Holds the transport that every request goes through: libcurl in the
// application, a scripted fake in tests.
class HttpClient {
 public:
  static Transport& transport();
  // The same transport, for a request that must not outlive it: a request
  // keeps it weakly, so one destroyed after the transport cancels nothing.
  static std::shared_ptr<Transport> sharedTransport();
  static void setTransport(std::shared_ptr<Transport> transport);
};

}  // namespace net
