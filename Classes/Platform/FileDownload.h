#pragma once

#include "DownloadTransport.h"
#include "FileDownloadReceiver.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace net {

// One download of a URL into a file named by the URL's last path component.
// A partial file already there is continued with a Range request; a server
// that answers the whole file instead starts it afresh. The file counts as
// finished only when it holds every byte the server announced; a reply that is
// not the file (404, 500) leaves the partial file as it was.
class FileDownload : public std::enable_shared_from_this<FileDownload> {
 public:
  FileDownload(std::string url, std::string folder, std::weak_ptr<FileDownloadReceiver> receiver);
  ~FileDownload();
  FileDownload(const FileDownload&) = delete;
  FileDownload& operator=(const FileDownload&) = delete;

  // The file's name for a URL: its last path component, without query or
  // fragment; empty when there is none that may name a file.
  static std::string fileNameOf(const std::string& url);

  void start(DownloadTransport& transport);
  // Stops at once, keeping the partial file; nothing is reported afterwards.
  void cancel();

  bool isRunning() const { return running_; }
  const std::string& url() const { return url_; }
  const std::string& path() const { return path_; }

 private:
  void didReceiveResponse(const DownloadResponse& response);
  void didReceiveData(std::string_view data);
  void didEnd(const std::string& error);
  void fail(const std::string& error);
  void stopTransfer();
  void closeFile();
  std::shared_ptr<FileDownloadReceiver> receiver() const { return receiver_.lock(); }

  std::string url_;
  std::string folder_;
  std::string path_;
  std::weak_ptr<FileDownloadReceiver> receiver_;
  DownloadTransport* transport_ = nullptr;
  DownloadTransport::Id transferId_ = 0;
  std::FILE* file_ = nullptr;
  std::uint64_t offset_ = 0;
  std::uint64_t received_ = 0;
  std::uint64_t expected_ = 0;
  bool running_ = false;
  bool alreadyWhole_ = false;
};

}  // namespace net
