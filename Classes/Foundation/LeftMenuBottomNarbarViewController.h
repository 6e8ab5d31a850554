#pragma once

#include "ui/AlertViewDelegate.h"
#include "ui/ViewController.h"

#include <memory>
#include <string>

namespace ui {
class Button;
}

// The left menu's bottom bar: the installed version on a button that asks
// whether a newer one is to be fetched, and a home button that goes back to
// the home page by way of the splash page. The version state is the one the
// start-up's version check stored ("版本", "版本信息").
class LeftMenuBottomNarbarViewController : public ui::ViewController, public ui::AlertViewDelegate {
 public:
  static constexpr const char* kAlertTitle = "温馨提示";
  static constexpr const char* kLatestMessage = "当前版本为最新版，版本号为";
  static constexpr const char* kDownloadMessage = "您确定要下载最新版本";
  static constexpr const char* kCloseButton = "关闭";
  static constexpr const char* kCancelButton = "取消";
  static constexpr const char* kConfirmButton = "确定";
  static constexpr int kConfirmIndex = 1;
  static constexpr int kVersionButtonTag = 1401;
  static constexpr int kHomeButtonTag = 1402;
  // The bar as designed; the menu gives it its place.
  static constexpr double kWidth = 220;
  static constexpr double kHeight = 40;
  static constexpr double kVersionButtonWidth = 140;
  static constexpr double kHomeButtonWidth = 44;

  // The version button; btnVersion() is the action it sends.
  const std::shared_ptr<ui::Button>& versionButton() const { return btnVersion_; }

  // Home: a splash page with its start-up flag cleared goes on the content
  // stack, and the menu closes.
  void btnleftmenunar();
  // Version check: tells that the version is the latest, or offers the download.
  void btnVersion();
  // Opens the stored update address with the system.
  void banben();

  // ui::AlertViewDelegate
  void clickedButtonAtIndex(ui::AlertView& alert, int index) override;

 protected:
  void loadView() override;
  void viewDidLoad() override;

 private:
  void closeMenu();

  std::shared_ptr<ui::Button> btnVersion_;
  std::shared_ptr<ui::Button> btnHome_;
};
