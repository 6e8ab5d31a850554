#include "FileDownload.h"

#include "RunLoop.h"

#include <filesystem>
#include <system_error>

namespace net {

namespace fs = std::filesystem;

FileDownload::FileDownload(std::string url, std::string folder, std::weak_ptr<FileDownloadReceiver> receiver)
    : url_(std::move(url)), folder_(std::move(folder)), receiver_(std::move(receiver)) {
  const std::string name = fileNameOf(url_);
  if (!name.empty()) path_ = (fs::path(folder_) / name).string();
}

FileDownload::~FileDownload() {
  stopTransfer();
  closeFile();
}

std::string FileDownload::fileNameOf(const std::string& url) {
  const std::size_t end = url.find_first_of("?#");
  const std::string bare = url.substr(0, end);
  const std::size_t scheme = bare.find("://");
  const std::size_t pathStart = bare.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (pathStart == std::string::npos) return {};
  const std::string name = bare.substr(bare.rfind('/') + 1);
  if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos) return {};
  return name;
}

void FileDownload::start(DownloadTransport& transport) {
  running_ = true;
  if (path_.empty()) {
    // Reported on the loop, as every report is.
    platform::RunLoop::main().post([weak = weak_from_this()] {
      if (auto self = weak.lock(); self && self->running_) self->fail("no file name in the URL");
    });
    return;
  }
  std::error_code error;
  fs::create_directories(folder_, error);
  offset_ = fs::is_regular_file(path_, error) ? fs::file_size(path_, error) : 0;
  if (error) offset_ = 0;
  transport_ = &transport;
  const std::weak_ptr<FileDownload> weak = weak_from_this();
  DownloadTransport::Handlers handlers;
  handlers.response = [weak](const DownloadResponse& response) {
    if (auto self = weak.lock()) self->didReceiveResponse(response);
  };
  handlers.data = [weak](std::string_view data) {
    if (auto self = weak.lock()) self->didReceiveData(data);
  };
  handlers.end = [weak](const std::string& error) {
    if (auto self = weak.lock()) self->didEnd(error);
  };
  transferId_ = transport.start(url_, offset_, std::move(handlers));
}

void FileDownload::cancel() {
  stopTransfer();
  closeFile();
  running_ = false;
}

void FileDownload::stopTransfer() {
  if (transport_ != nullptr && transferId_ != 0) transport_->cancel(transferId_);
  transport_ = nullptr;
  transferId_ = 0;
}

void FileDownload::closeFile() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

void FileDownload::didReceiveResponse(const DownloadResponse& response) {
  if (response.status == 416 && offset_ > 0 && (response.totalSize == 0 || response.totalSize == offset_)) {
    // The partial file already holds every byte.
    alreadyWhole_ = true;
    received_ = expected_ = offset_;
  } else if (response.status == 206 && response.bodyOffset == offset_) {
    file_ = std::fopen(path_.c_str(), "ab");
    received_ = offset_;
    expected_ = response.totalSize;
  } else if (response.status == 200) {
    file_ = std::fopen(path_.c_str(), "wb");
    received_ = 0;
    expected_ = response.totalSize;
  } else {
    fail("HTTP status " + std::to_string(response.status));
    return;
  }
  if (!alreadyWhole_ && file_ == nullptr) {
    fail("cannot write " + path_);
    return;
  }
  if (auto receiver = this->receiver()) receiver->downloadDidReceiveResponse(*this);
}

void FileDownload::didReceiveData(std::string_view data) {
  if (file_ == nullptr) return;
  if (std::fwrite(data.data(), 1, data.size(), file_) != data.size()) {
    fail("cannot write " + path_);
    return;
  }
  received_ += data.size();
  if (auto receiver = this->receiver()) receiver->downloadDidProgress(*this, received_, expected_);
}

void FileDownload::didEnd(const std::string& error) {
  transferId_ = 0;
  transport_ = nullptr;
  if (!running_) return;
  const bool flushed = file_ == nullptr || std::fflush(file_) == 0;
  closeFile();
  if (!error.empty()) {
    fail(error);
  } else if (!flushed) {
    fail("cannot write " + path_);
  } else if (!alreadyWhole_ && expected_ > 0 && received_ != expected_) {
    fail("the reply ended before the whole file");
  } else {
    running_ = false;
    if (auto receiver = this->receiver()) receiver->downloadDidFinish(*this, true, path_);
  }
}

void FileDownload::fail(const std::string& error) {
  stopTransfer();
  closeFile();
  running_ = false;
  if (auto receiver = this->receiver()) receiver->downloadDidFail(*this, error);
}

}  // namespace net
