/*
 * Holds the running downloads and the one transport they share. Each start first drops the entries
 * that have stopped, then creates, starts and stores the new download, so a finished one stays
 * held here until the next start or the end of the downloader.
 */
#include "FileDownloader.h"

#include "CurlDownloadTransport.h"
#include "RunLoop.h"

#include <algorithm>

namespace net {

namespace {

std::unique_ptr<FileDownloader>& instance() {
  static std::unique_ptr<FileDownloader> downloader;
  return downloader;
}

}  // namespace

FileDownloader& FileDownloader::shared() {
  if (!instance()) instance() = std::make_unique<FileDownloader>();
  return *instance();
}

void FileDownloader::resetShared() { instance().reset(); }

FileDownloader::~FileDownloader() {
  for (auto& download : running_) download->cancel();
}

// Each download keeps a plain pointer to its transport, so a replacement belongs before a download
// is running.
void FileDownloader::setTransport(std::shared_ptr<DownloadTransport> transport) { transport_ = std::move(transport); }

DownloadTransport& FileDownloader::transport() {
  if (!transport_) transport_ = std::make_shared<CurlDownloadTransport>(platform::RunLoop::main());
  return *transport_;
}

std::shared_ptr<FileDownload> FileDownloader::start(const std::string& url, const std::string& folder,
                                                    std::weak_ptr<FileDownloadReceiver> receiver, FileKind kind) {
  forgetStopped();
  auto download = std::make_shared<FileDownload>(url, folder, std::move(receiver), std::move(kind));
  // Until the list takes it, only this local pointer is sure to keep the download alive.
  download->start(transport());
  running_.push_back(download);
  return download;
}

void FileDownloader::forgetStopped() {
  std::erase_if(running_, [](const std::shared_ptr<FileDownload>& download) { return !download->isRunning(); });
}

}  // namespace net
