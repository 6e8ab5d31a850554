#pragma once

#include "FileDownloadReceiver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace net {
class FileDownload;
}
namespace ui {
class Button;
class Label;
class ProgressView;
class View;
}  // namespace ui

// The settings page's offline map files: "base.pvf", then "jiangsu.pvf",
// fetched from the service's root into Library/MapData/cn of the data
// folder, with a progress bar, three labels and one of four buttons (下载,
// 暂停, 继续下载, 清除离线地图). The progress of the file under way is kept
// in MapDataRecord so that a pause outlives the page and the run. A file
// counts as whole only when the map kit opens it as a whole map data file
// (mapkit::MapDataFile), so neither a partial file nor a reply that is not
// a map file ever reads as complete or replaces a partial file. A failed
// download can be continued.
class MapDataSection : public net::FileDownloadReceiver, public std::enable_shared_from_this<MapDataSection> {
 public:
  static constexpr int kDownloadTag = 322;
  static constexpr int kPauseTag = 323;
  static constexpr int kContinueTag = 324;
  static constexpr int kClearTag = 325;
  static constexpr const char* kFirstFile = "base.pvf";
  static constexpr const char* kSecondFile = "jiangsu.pvf";
  static constexpr const char* kFirstStatus = "正在下载(1/2)...";
  static constexpr const char* kSecondStatus = "正在下载(2/2)...";

  // `openPackages` opens the offline package list; `toastView` is the view
  // the toasts are shown over.
  MapDataSection(std::function<void()> openPackages, std::weak_ptr<ui::View> toastView);

  static std::string folder();
  static std::string firstUrl();
  static std::string secondUrl();

  // Lays the buttons, the bar and the labels into the panel; the page
  // connects the buttons to its own action, which calls buttonClick.
  void build(ui::View& panel);
  const std::array<std::shared_ptr<ui::Button>, 4>& buttons() const { return buttons_; }

  void isMapData();
  void beginDownload(const std::string& url);
  void pauseDownload();
  void resumeDownload();
  void removeDownloadFile();
  void buttonClick(int tag);

  const std::string& downloadPath() const { return downloadPath_; }
  const std::shared_ptr<net::FileDownload>& sharedDownload() const { return sharedDownload_; }
  const std::shared_ptr<ui::ProgressView>& progressView() const { return progressView_; }
  const std::shared_ptr<ui::Label>& currentSizeLabel() const { return currentSizeLabel_; }
  const std::shared_ptr<ui::Label>& progressLabel() const { return progressLabel_; }
  const std::shared_ptr<ui::Label>& totalSizeLabel() const { return totalSizeLabel_; }

  // net::FileDownloadReceiver
  void downloadDidReceiveResponse(net::FileDownload& download) override;
  void downloadDidProgress(net::FileDownload& download, std::uint64_t received, std::uint64_t expected) override;
  void downloadDidFinish(net::FileDownload& download, bool success, const std::string& path) override;
  void downloadDidFail(net::FileDownload& download, const std::string& error) override;

 private:
  std::shared_ptr<ui::Button> button(int tag) const;
  void showOnly(int tag);
  void setProgressAreaHidden(bool hidden);
  void showRecord();
  static bool isWhole(const std::string& name);
  void toast(const std::string& text) const;

  std::function<void()> openPackages_;
  std::weak_ptr<ui::View> toastView_;
  std::array<std::shared_ptr<ui::Button>, 4> buttons_;
  std::shared_ptr<ui::ProgressView> progressView_;
  std::shared_ptr<ui::Label> currentSizeLabel_;
  std::shared_ptr<ui::Label> progressLabel_;
  std::shared_ptr<ui::Label> totalSizeLabel_;
  std::string downloadPath_;
  std::shared_ptr<net::FileDownload> sharedDownload_;
};
