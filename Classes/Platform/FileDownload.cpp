#include "FileDownload.h"

#include "RunLoop.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace net {

namespace fs = std::filesystem;

FileDownload::FileDownload(std::string url, std::string folder, std::weak_ptr<FileDownloadReceiver> receiver,
                           std::string leadingBytes)
    : url_(std::move(url)),
      folder_(std::move(folder)),
      receiver_(std::move(receiver)),
      leadingBytes_(std::move(leadingBytes)) {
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

bool FileDownload::fileBeginsWith(const std::string& path, std::string_view leadingBytes) {
  std::ifstream file(path, std::ios::binary);
  std::string head(leadingBytes.size(), '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  return file.gcount() == static_cast<std::streamsize>(head.size()) && head == leadingBytes;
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
  // A partial file that does not begin as its kind does is no start to go on from.
  const std::size_t checkable = static_cast<std::size_t>(std::min<std::uint64_t>(offset_, leadingBytes_.size()));
  if (error || !fileBeginsWith(path_, std::string_view(leadingBytes_).substr(0, checkable))) offset_ = 0;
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

bool FileDownload::openFile(const char* mode) {
  file_ = std::fopen(path_.c_str(), mode);
  if (file_ == nullptr) fail("cannot write " + path_);
  return file_ != nullptr;
}

void FileDownload::didReceiveResponse(const DownloadResponse& response) {
  if (response.status == 416 && offset_ > 0 && response.totalSize == offset_) {
    // The partial file already holds every byte.
    alreadyWhole_ = true;
    received_ = expected_ = offset_;
  } else if (response.status == 206 && response.bodyOffset == offset_ && response.totalSize > 0 &&
             response.totalSize >= offset_) {
    if (!openFile("ab")) return;
    received_ = offset_;
    expected_ = response.totalSize;
  } else if (response.status == 200 && response.totalSize > 0) {
    received_ = 0;
    expected_ = response.totalSize;
    // The partial file is replaced only once the body shows it is the file.
    awaitingLeadingBytes_ = !leadingBytes_.empty();
    if (!awaitingLeadingBytes_ && !openFile("wb")) return;
  } else {
    fail("not the file: HTTP status " + std::to_string(response.status) + ", size " +
         std::to_string(response.totalSize));
    return;
  }
  if (auto receiver = this->receiver()) receiver->downloadDidReceiveResponse(*this);
}

void FileDownload::didReceiveData(std::string_view data) {
  if (awaitingLeadingBytes_) {
    pendingHead_.append(data);
    if (pendingHead_.size() < leadingBytes_.size()) return;
    if (!pendingHead_.starts_with(leadingBytes_)) {
      fail("not the file: it does not begin as its kind does");
      return;
    }
    awaitingLeadingBytes_ = false;
    if (!openFile("wb")) return;
    write(std::exchange(pendingHead_, {}));
    return;
  }
  if (file_ != nullptr) write(data);
}

void FileDownload::write(std::string_view data) {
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
  } else if (awaitingLeadingBytes_) {
    fail("not the file: shorter than its kind's first bytes");
  } else if (!holdsTheWholeFile()) {
    fail("the reply ended before the whole file");
  } else {
    running_ = false;
    if (auto receiver = this->receiver()) receiver->downloadDidFinish(*this, true, path_);
  }
}

bool FileDownload::holdsTheWholeFile() const {
  std::error_code error;
  const std::uint64_t size = fs::file_size(path_, error);
  return !error && expected_ > 0 && received_ == expected_ && size == expected_ && fileBeginsWith(path_, leadingBytes_);
}

void FileDownload::fail(const std::string& error) {
  stopTransfer();
  closeFile();
  running_ = false;
  if (auto receiver = this->receiver()) receiver->downloadDidFail(*this, error);
}

}  // namespace net
