#pragma once

#include <cstdint>
#include <functional>

typedef void CURL;
typedef void CURLM;

namespace net {

// What the curl transports share about the transfers on a multi handle: libcurl
// is set up once per process, each easy handle carries the id it was started
// under, and finished transfers are read back by that id.
class CurlTransfers {
 public:
  using Id = std::uint64_t;
  // The transfer's result, a CURLcode (0 is success).
  using Finished = std::function<void(Id id, int result)>;

  static void initialiseOnce();
  static void tag(CURL* handle, Id id);
  // Calls `finished` for each transfer the multi handle reports done since the
  // last call, in the order libcurl reports them; how many it reported.
  static int collectFinished(CURLM* multi, const Finished& finished);
};

}  // namespace net
