#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace net {

// The head of a download's reply: its status, where its body starts in the
// whole file (the offset a "206 Partial Content" names, else 0) and the
// whole file's size (0 when the server does not say).
struct DownloadResponse {
  int status = 0;
  std::uint64_t bodyOffset = 0;
  std::uint64_t totalSize = 0;
};

// Carries downloads as streams: the head, then the body in pieces, then the
// end (an empty error when the body came whole). Every handler runs on the
// main run loop, never inside start(); after cancel() none runs.
class DownloadTransport {
 public:
  using Id = std::uint64_t;
  struct Handlers {
    std::function<void(const DownloadResponse&)> response;
    std::function<void(std::string_view)> data;
    std::function<void(const std::string& error)> end;
  };

  virtual ~DownloadTransport() = default;
  // Asks for the URL from byte `offset` on (a Range request when above 0).
  virtual Id start(const std::string& url, std::uint64_t offset, Handlers handlers) = 0;
  virtual void cancel(Id id) = 0;
};

}  // namespace net
