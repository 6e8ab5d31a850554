#pragma once

#include <memory>

namespace net {

class Transport;

// Holds the transport that every request goes through: libcurl in the
// application, a scripted fake in tests.
class HttpClient {
 public:
  static Transport& transport();
  static void setTransport(std::shared_ptr<Transport> transport);
};

}  // namespace net
