/*
 * Downloads two offline map files one after the other and keeps the settings panel in step with
 * them. build comes first, as the other steps use its widgets; isMapData then looks at the folder
 * and picks the button to show. Button taps start, pause or continue the transfer at
 * downloadPath_, and the downloader reports back through the four download callbacks. Progress is
 * saved as it arrives, and the end of the first file starts the second. The saved record belongs
 * to one file at a time, so it is dropped when a file is finished.
 */
#include "MapDataSection.h"

#include "Config.h"
#include "Console.h"
#include "DataFolder.h"
#include "FileDownloader.h"
#include "MapDataRecord.h"
#include "PublicMethod.h"
#include "PublicMethodViews.h"
#include "mapkit/MapDataFile.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ProgressView.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr double kButtonsY = 400;
constexpr double kBarY = 440;
constexpr double kLabelsY = 450;
constexpr double kBytesPerMegabyte = 1048576.0;
constexpr const char* kNetworkToast = "网络连接不畅";
constexpr const char* kRemovedToast = "离线地图删除成功";

// Output beyond 63 characters is cut off. A format with one placeholder ignores the second value.
std::string formatted(const char* format, double first, double second = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, first, second);
  return text;
}

std::shared_ptr<ui::Label> smallGreyLabel(ui::Rect frame) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setFont(ui::Font::system(10));
  label->setTextColor(ui::Color::grayColor());
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

MapDataSection::MapDataSection(std::function<void()> openPackages, std::weak_ptr<ui::View> toastView)
    : openPackages_(std::move(openPackages)), toastView_(std::move(toastView)) {}

std::string MapDataSection::folder() {
  return (fs::path(DataFolder::current()) / "Library" / "MapData" / "cn").string();
}

// No separator is added between the root and the file name, so the configured root has to end with
// its own slash.
std::string MapDataSection::firstUrl() { return textValueOf(Config::sharedConfig().SERVERURL()) + kFirstFile; }
std::string MapDataSection::secondUrl() { return textValueOf(Config::sharedConfig().SERVERURL()) + kSecondFile; }

void MapDataSection::build(ui::View& panel) {
  const std::array<std::pair<int, const char*>, 4> titles{
      {{kDownloadTag, "下载"}, {kPauseTag, "暂停"}, {kContinueTag, "继续下载"}, {kClearTag, "清除离线地图"}}};
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // The four buttons get the same frame, so just one may be visible. The download button shows
    // until isMapData or a later step picks another.
    auto made = std::make_shared<ui::Button>(ui::Rect{160, kButtonsY, 140, 30});
    made->setTag(titles[i].first);
    made->setTitle(titles[i].second);
    made->setTitleFont(ui::Font::system(14));
    made->setBackgroundImage(ui::Image::named("btn_bg.png"));
    made->setHidden(titles[i].first != kDownloadTag);
    panel.addSubview(made);
    buttons_[i] = made;
  }
  progressView_ = std::make_shared<ui::ProgressView>(ui::Rect{10, kBarY, 300, 4});
  currentSizeLabel_ = smallGreyLabel({10, kLabelsY, 100, 20});
  progressLabel_ = smallGreyLabel({100, kLabelsY, 50, 20});
  totalSizeLabel_ = smallGreyLabel({200, kLabelsY, 100, 20});
  panel.addSubview(progressView_);
  panel.addSubview(currentSizeLabel_);
  panel.addSubview(progressLabel_);
  panel.addSubview(totalSizeLabel_);
}

// Gives null before build has filled the array, and for a tag that none of the buttons bears.
std::shared_ptr<ui::Button> MapDataSection::button(int tag) const {
  for (const auto& candidate : buttons_) {
    if (candidate && candidate->tag() == tag) return candidate;
  }
  return nullptr;
}

// The four buttons share one place: one of them shows.
void MapDataSection::showOnly(int tag) {
  for (const auto& candidate : buttons_) {
    if (candidate) candidate->setHidden(candidate->tag() != tag);
  }
}

void MapDataSection::setProgressAreaHidden(bool hidden) {
  progressView_->setHidden(hidden);
  currentSizeLabel_->setHidden(hidden);
  progressLabel_->setHidden(hidden);
  totalSizeLabel_->setHidden(hidden);
}

// Without a usable record the labels and the bar stay as they are, so a caller that wants them
// blank must clear them first.
void MapDataSection::showRecord() {
  const auto record = MapDataRecord::load();
  if (!record) return;
  currentSizeLabel_->setText(record->currentSize);
  totalSizeLabel_->setText(record->status);
  progressLabel_->setText(record->percent);
  progressView_->setProgress(record->fractionValue());
}

bool MapDataSection::isWhole(const std::string& name) {
  return mapkit::MapDataFile::isWholeFile((fs::path(folder()) / name).string());
}

// Works out the panel's state from the files on disk, not from the record, which merely supplies
// the texts of an unfinished file. The three outcomes are nothing to continue, both files whole,
// and a download to continue.
void MapDataSection::isMapData() {
  std::error_code error;
  // Creating the folder first lets the count below run on a first visit. Errors go into the error
  // code instead of being thrown; a folder that cannot be opened counts as 0 entries and leads to
  // the download button.
  fs::create_directories(folder(), error);
  std::size_t entries = 0;
  for (fs::recursive_directory_iterator it(folder(), error), end; !error && it != end; it.increment(error)) ++entries;
  const auto record = MapDataRecord::load();
  progressView_->setProgress(0);
  // The section puts two files here, so an empty folder or one with three or more entries,
  // subfolders' contents included, is not taken as a download to continue. The files themselves
  // are left alone.
  if (entries == 0 || entries > 2) {
    MapDataRecord::remove();
    showOnly(kDownloadTag);
    setProgressAreaHidden(true);
    return;
  }
  const bool firstWhole = isWhole(kFirstFile);
  if (firstWhole && isWhole(kSecondFile)) {
    MapDataRecord::remove();
    showOnly(kClearTag);
    setProgressAreaHidden(true);
    return;
  }
  // Paused in a file, or between the two: the first file that is not whole
  // is the one to continue.
  downloadPath_ = firstWhole ? secondUrl() : firstUrl();
  showOnly(kContinueTag);
  setProgressAreaHidden(false);
  // The texts are emptied before the record is applied, so that with no record the panel shows
  // blank labels and an empty bar, not leftovers from an earlier state.
  currentSizeLabel_->setText("");
  progressLabel_->setText("");
  totalSizeLabel_->setText("");
  if (record) showRecord();
}

// Changes the target file; resumeDownload alone goes on with the path already set.
void MapDataSection::beginDownload(const std::string& url) {
  downloadPath_ = url;
  resumeDownload();
}

void MapDataSection::resumeDownload() {
  // The previous transfer is cancelled before its handle is replaced, otherwise it could go on
  // reporting to this section beside the new one.
  if (sharedDownload_) sharedDownload_->cancel();
  sharedDownload_ =
      net::FileDownloader::shared().start(downloadPath_, folder(), weak_from_this(), mapkit::MapDataFile::kind());
}

void MapDataSection::pauseDownload() {
  if (sharedDownload_) sharedDownload_->cancel();
}

void MapDataSection::removeDownloadFile() {
  // The transfer is stopped before the files are deleted, so that it does not go on writing to
  // them.
  if (sharedDownload_) sharedDownload_->cancel();
  std::error_code ignored;
  fs::remove(fs::path(folder()) / kFirstFile, ignored);
  fs::remove(fs::path(folder()) / kSecondFile, ignored);
  setProgressAreaHidden(true);
  progressView_->setProgress(0);
  toast(kRemovedToast);
  showOnly(kDownloadTag);
}

void MapDataSection::buttonClick(int tag) {
  switch (tag) {
    case kDownloadTag:
      // The download button starts no transfer itself: it opens the package list, and the download
      // begins when beginDownload is called.
      if (openPackages_) openPackages_();
      break;
    case kPauseTag:
      showOnly(kContinueTag);
      pauseDownload();
      break;
    case kContinueTag:
      showOnly(kPauseTag);
      resumeDownload();
      break;
    case kClearTag: removeDownloadFile(); break;
    default: break;
  }
}

void MapDataSection::downloadDidReceiveResponse(net::FileDownload&) {
  setProgressAreaHidden(false);
  // The first file's status is set here; the second's is set when the first one finishes. A saved
  // record, applied next, replaces either with its own text.
  if (contains(downloadPath_, kFirstFile)) totalSizeLabel_->setText(kFirstStatus);
  showRecord();
}

void MapDataSection::downloadDidProgress(net::FileDownload&, std::uint64_t received, std::uint64_t expected) {
  // Without a size there is no fraction to show.
  if (expected == 0) return;
  const float fraction = static_cast<float>(received) / static_cast<float>(expected);
  const auto record = MapDataRecord::load();
  // The shown progress never moves back.
  if (record && fraction < record->fractionValue()) return;
  // With 1572864 of 6291456 bytes received the fraction is 0.25: the labels read "1.50M/6.00M" and
  // "25%", and the record keeps "0.250000".
  currentSizeLabel_->setText(formatted("%.2fM/%.2fM", static_cast<double>(received) / kBytesPerMegabyte,
                                       static_cast<double>(expected) / kBytesPerMegabyte));
  progressLabel_->setText(formatted("%.0f%%", fraction * 100.0));
  progressView_->setProgress(fraction);
  // The record copies the label texts just set, so a later visit shows the same words. Its
  // fraction is also the floor for the next report.
  MapDataRecord{currentSizeLabel_->text(), totalSizeLabel_->text(), progressLabel_->text(), formatted("%f", fraction),
                downloadPath_}
      .save();
}

void MapDataSection::downloadDidFinish(net::FileDownload&, bool success, const std::string& path) {
  platform::Console::log("FINISHED" + std::to_string(success ? 1 : 0) + "---" + path);
  if (!success) return;
  if (contains(path, kFirstFile)) {
    // The first file's record must go before the second starts. It would hold a fraction near 1,
    // and the second file's early reports, such as 0.01, would be dropped as moving back.
    MapDataRecord::remove();
    beginDownload(secondUrl());
    totalSizeLabel_->setText(kSecondStatus);
  } else if (contains(path, kSecondFile)) {
    MapDataRecord::remove();
    setProgressAreaHidden(true);
    currentSizeLabel_->setText("0M");
    totalSizeLabel_->setText("0M");
    progressLabel_->setText("0%");
    // The path returns to the first file, so a later resume would begin the pair from its start.
    downloadPath_ = firstUrl();
    showOnly(kClearTag);
  }
}

void MapDataSection::downloadDidFail(net::FileDownload&, const std::string& error) {
  platform::Console::log("离线文件下载失败: " + error);
  toast(kNetworkToast);
  // The path and the record are kept, so the continue button takes up the same file and its
  // progress.
  showOnly(kContinueTag);
}

void MapDataSection::toast(const std::string& text) const {
  // The view is held weakly; once it is gone the message is dropped.
  if (auto view = toastView_.lock()) PublicMethod::setAlertInfo(text, *view);
}
