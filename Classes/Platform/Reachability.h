#pragma once

#include <string>

namespace net {

// Tells whether a host can be reached, answering within the given time even
// on a machine without a network (the name lookup runs on a thread of its
// own that is left behind when it takes too long).
class Reachability {
 public:
  enum class Status { NotReachable, ViaWiFi, ViaWWAN };
  static Status probe(const std::string& host, int port, double timeoutSeconds);
};

}  // namespace net
