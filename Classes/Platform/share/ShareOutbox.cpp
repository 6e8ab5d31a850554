/*
 * Writes one share as one file in the outbox folder and describes the outcome in a ShareResult.
 * The content is checked first, then the folder is made, then a fresh name is joined with the
 * body, so empty content leaves the disk untouched. Failures come back as codes with a text to
 * show.
 */
#include "share/ShareOutbox.h"

#include "AtomicFile.h"
#include "DataFolder.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace share {

namespace {

ShareResult failure(int platformCode, int code, std::string description) {
  ShareResult result;
  result.state = ShareResult::Fail;
  result.platformCode = platformCode;
  result.errorCode = code;
  result.errorDescription = std::move(description);
  return result;
}

// The default content stands in only when the text is empty. Title "A", text "B" and address "u"
// give "A", a blank line, "B", a blank line and "u"; empty parts leave out their blank lines too.
std::string textFileBody(const ShareContent& content) {
  std::string body;
  if (!content.title.empty()) body += content.title + "\n\n";
  body += content.text.empty() ? content.defaultContent : content.text;
  body += "\n";
  if (!content.url.empty()) body += "\n" + content.url + "\n";
  return body;
}

}  // namespace

std::string ShareOutbox::folder() {
  return (std::filesystem::path(DataFolder::current()) / kFolderName).string();
}

std::string ShareOutbox::fileStem(int platformCode) {
  static std::atomic<unsigned> sequence{0};
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  // The stamp takes 15 characters and its terminator, well within the buffer.
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  // The process and a counter keep two shares of the same second apart.
  return std::string("share-") + stamp + "-" + std::to_string(getpid()) + "-" + std::to_string(sequence++) + "-p" +
         std::to_string(platformCode);
}

ShareResult ShareOutbox::write(const ShareContent& content, int platformCode) {
  const bool isImage = content.mediaType == ShareContent::MediaType::Image;
  // A title or address alone is not enough for a text share, and a picture share needs its PNG
  // bytes even when it also has text.
  if (isImage ? content.imagePng.empty() : (content.text.empty() && content.defaultContent.empty())) {
    return failure(platformCode, kNothingToShare, isImage ? "截图失败" : "分享内容为空");
  }
  if (!DataFolder::ensureExists(folder())) return failure(platformCode, kCannotWrite, "无法创建分享目录");
  const std::filesystem::path path =
      std::filesystem::path(folder()) / (fileStem(platformCode) + (isImage ? ".png" : ".txt"));
  if (!platform::AtomicFile::write(path.string(), isImage ? content.imagePng : textFileBody(content))) {
    return failure(platformCode, kCannotWrite, "无法写入分享文件");
  }
  ShareResult result;
  result.state = ShareResult::Success;
  result.platformCode = platformCode;
  result.file = path.string();
  return result;
}

}  // namespace share
