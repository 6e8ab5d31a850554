#pragma once

#include "DownloadTransport.h"
#include "FileDownloadReceiver.h"
#include "FileKind.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace net {

// One download of a URL into a file named by the URL's last path component.
// A partial file already there is continued with a Range request. The file
// is finished only when it is whole: every byte of the size the server
// stated (a reply that states none is not taken) and what its kind asks
// (FileKind). A reply that is not the file (404, 500, a body without the
// leading bytes) leaves the partial file as it was. A server that answers
// the whole file instead of the rest writes it aside (a hidden folder beside
// the target folder, so that the folder holds only its files): it replaces
// the partial file only once it has come whole, and is dropped otherwise.
// A continued file that has every byte and is still not whole is removed,
// since no rest can make it whole; a partial file that does not begin as
// its kind does is started afresh.
class FileDownload : public std::enable_shared_from_this<FileDownload> {
 public:
  FileDownload(std::string url, std::string folder, std::weak_ptr<FileDownloadReceiver> receiver, FileKind kind = {});
  ~FileDownload();
  FileDownload(const FileDownload&) = delete;
  FileDownload& operator=(const FileDownload&) = delete;

  // The file's name for a URL: its last path component, without query or
  // fragment; empty when there is none that may name a file.
  static std::string fileNameOf(const std::string& url);
  // Whether the file at `path` begins with these bytes.
  static bool fileBeginsWith(const std::string& path, std::string_view leadingBytes);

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
  void finishWhole();
  bool openFile(const char* mode);
  void write(std::string_view data);
  bool holdsTheWholeFile(const std::string& path) const;
  void fail(const std::string& error);
  void stopTransfer();
  void closeFile();
  std::string asidePath() const;
  void dropAside();
  const std::string& writtenPath() const { return writing_ == Writing::Aside ? asidePath_ : path_; }
  std::shared_ptr<FileDownloadReceiver> receiver() const { return receiver_.lock(); }

  std::string url_;
  std::string folder_;
  std::string path_;
  std::weak_ptr<FileDownloadReceiver> receiver_;
  FileKind kind_;
  // Where this reply's bytes go: after the partial file, into the file
  // itself, or aside until they have come whole.
  enum class Writing { Nothing, Append, Fresh, Aside };
  Writing writing_ = Writing::Nothing;
  std::string asidePath_;
  DownloadTransport* transport_ = nullptr;
  DownloadTransport::Id transferId_ = 0;
  std::FILE* file_ = nullptr;
  std::uint64_t offset_ = 0;
  std::uint64_t received_ = 0;
  std::uint64_t expected_ = 0;
  bool running_ = false;
  bool alreadyWhole_ = false;
  // A fresh file's first bytes, held until they show the reply is the file.
  bool awaitingLeadingBytes_ = false;
  std::string pendingHead_;
};

}  // namespace net
