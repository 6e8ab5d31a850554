#pragma once

#include <cstdint>
#include <string>

namespace net {

class FileDownload;

// Hears one download's reports, each on the main run loop.
class FileDownloadReceiver {
 public:
  virtual ~FileDownloadReceiver() = default;
  // The server's first answer to this start.
  virtual void downloadDidReceiveResponse(FileDownload&) {}
  // Bytes of the whole file on disk so far, and the whole file's size (0
  // when the server does not say).
  virtual void downloadDidProgress(FileDownload&, std::uint64_t /*received*/, std::uint64_t /*expected*/) {}
  virtual void downloadDidFinish(FileDownload&, bool /*success*/, const std::string& /*path*/) {}
  virtual void downloadDidFail(FileDownload&, const std::string& /*error*/) {}
};

}  // namespace net
