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
                           FileKind kind)
    : url_(std::move(url)), folder_(std::move(folder)), receiver_(std::move(receiver)), kind_(std::move(kind)) {
  const std::string name = fileNameOf(url_);
  if (!name.empty()) {
    path_ = (fs::path(folder_) / name).string();
    asidePath_ = asidePath();
  }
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
  const std::string_view leading = kind_.leadingBytes;
  const std::size_t checkable = static_cast<std::size_t>(std::min<std::uint64_t>(offset_, leading.size()));
  if (error || !fileBeginsWith(path_, leading.substr(0, checkable))) offset_ = 0;
  // What a run that ended without a word (a killed program) wrote aside.
  dropAside();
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
  // A reply written aside has not come whole: the partial file stays as it was.
  if (writing_ == Writing::Aside) dropAside();
  running_ = false;
}

std::string FileDownload::asidePath() const {
  fs::path folder = fs::path(folder_).lexically_normal();
  if (folder.filename().empty()) folder = folder.parent_path();
  const fs::path aside = folder.parent_path() / ("." + folder.filename().string() + ".incoming");
  return (aside / fs::path(path_).filename()).string();
}

void FileDownload::dropAside() {
  if (asidePath_.empty()) return;
  std::error_code ignored;
  fs::remove(asidePath_, ignored);
  // The folder goes once nothing else is written aside there.
  fs::remove(fs::path(asidePath_).parent_path(), ignored);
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
  const std::string& path = writtenPath();
  if (writing_ == Writing::Aside) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
  }
  file_ = std::fopen(path.c_str(), mode);
  if (file_ == nullptr) fail("cannot write " + path);
  return file_ != nullptr;
}

void FileDownload::didReceiveResponse(const DownloadResponse& response) {
  if (response.status == 416 && offset_ > 0 && response.totalSize == offset_) {
    // The partial file already holds every byte.
    alreadyWhole_ = true;
    received_ = expected_ = offset_;
  } else if (response.status == 206 && response.bodyOffset == offset_ && offset_ > 0 && response.totalSize >= offset_) {
    writing_ = Writing::Append;
    if (!openFile("ab")) return;
    received_ = offset_;
    expected_ = response.totalSize;
  } else if ((response.status == 200 || (response.status == 206 && response.bodyOffset == 0)) &&
             response.totalSize > 0) {
    received_ = 0;
    expected_ = response.totalSize;
    // A partial file is replaced only by a reply that has come whole.
    writing_ = offset_ > 0 ? Writing::Aside : Writing::Fresh;
    // Nothing is written before the body shows it begins as the file does.
    awaitingLeadingBytes_ = !kind_.leadingBytes.empty();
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
    if (pendingHead_.size() < kind_.leadingBytes.size()) return;
    if (!pendingHead_.starts_with(kind_.leadingBytes)) {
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
  // Bytes past the stated size belong to no file of that size.
  if (data.size() > expected_ - received_) {
    fail("not the file: longer than the server stated");
    return;
  }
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
    fail("cannot write " + writtenPath());
  } else if (awaitingLeadingBytes_) {
    fail("not the file: shorter than its kind's first bytes");
  } else if (received_ < expected_) {
    fail("the reply ended before the whole file");
  } else {
    finishWhole();
  }
}

// Every byte the server stated has come: the file is whole, or it is not
// the file at all.
void FileDownload::finishWhole() {
  if (!holdsTheWholeFile(writtenPath())) {
    // A continued or fresh file with all its bytes can never be made whole
    // by asking for more; what was written aside just goes.
    std::error_code ignored;
    if (writing_ != Writing::Aside) fs::remove(path_, ignored);
    fail("not the file: it has every byte and is not whole");
    return;
  }
  if (writing_ == Writing::Aside) {
    std::error_code error;
    fs::rename(asidePath_, path_, error);
    if (error) {
      fail("cannot write " + path_);
      return;
    }
    dropAside();
  }
  running_ = false;
  if (auto receiver = this->receiver()) receiver->downloadDidFinish(*this, true, path_);
}

bool FileDownload::holdsTheWholeFile(const std::string& path) const {
  std::error_code error;
  const std::uint64_t size = fs::file_size(path, error);
  return !error && expected_ > 0 && received_ == expected_ && size == expected_ &&
         fileBeginsWith(path, kind_.leadingBytes) && (!kind_.isWhole || kind_.isWhole(path));
}

void FileDownload::fail(const std::string& error) {
  stopTransfer();
  closeFile();
  if (writing_ == Writing::Aside) dropAside();
  running_ = false;
  if (auto receiver = this->receiver()) receiver->downloadDidFail(*this, error);
}

}  // namespace net
