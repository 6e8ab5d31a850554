#pragma once

#include "FileDownload.h"

#include <memory>
#include <string>
#include <vector>

namespace net {

class DownloadTransport;

// The shared download manager: starts file downloads on one transport
// (libcurl on the main run loop unless another is set) and keeps each one
// alive while it runs, whoever else holds it.
class FileDownloader {
 public:
  static FileDownloader& shared();
  // Cancels every download (their partial files stay) and forgets the
  // transport.
  static void resetShared();

  FileDownloader() = default;
  // Cancels every running download: a download held elsewhere (a package
  // list that outlives the downloader, as at the program's exit) must not
  // reach back to the transport that goes with the downloader.
  ~FileDownloader();
  FileDownloader(const FileDownloader&) = delete;
  FileDownloader& operator=(const FileDownloader&) = delete;

  void setTransport(std::shared_ptr<DownloadTransport> transport);

  // Fetches the URL into the folder under the URL's last path component,
  // continuing a partial file of that name; the file is finished once it is
  // whole as its kind tells (FileDownload).
  std::shared_ptr<FileDownload> start(const std::string& url, const std::string& folder,
                                      std::weak_ptr<FileDownloadReceiver> receiver, FileKind kind = {});

 private:
  DownloadTransport& transport();
  void forgetStopped();

  std::shared_ptr<DownloadTransport> transport_;
  std::vector<std::shared_ptr<FileDownload>> running_;
};

}  // namespace net
