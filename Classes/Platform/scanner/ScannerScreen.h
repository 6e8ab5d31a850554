#pragma once

#include "scanner/QrDecodeResult.h"
#include "scanner/ScannerDelegate.h"
#include "scanner/ScannerSettings.h"
#include "ui/View.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Window;
class Label;
class TextField;
}  // namespace ui

namespace scanner {

// The QR scanner screen, presented over the whole window. Its camera is a
// picture file: one named in the path field ("扫描"), dropped on the window
// or given by a script. A picture with a code plays the settings' sound
// and hands the code's text to the delegate; one without a code (or a file
// that is no picture) keeps the screen up with a line saying so. The cancel
// button tells the delegate; the opener dismisses the screen either way.
class ScannerScreen : public ui::View {
 public:
  static constexpr int kPathFieldTag = 7801;
  static constexpr int kScanButtonTag = 7802;
  static constexpr int kCancelButtonTag = 7803;
  static constexpr const char* kTitle = "二维码扫描";
  static constexpr const char* kScanTitle = "扫描";
  static constexpr const char* kCancelTitle = "取消";
  static constexpr const char* kNoCodeText = "未发现二维码，请换一张图片";
  static constexpr const char* kNotPictureText = "无法读取该图片";
  static constexpr const char* kMissingFileText = "找不到该图片文件";
  static constexpr const char* kReadyText = "将二维码图片拖到窗口上，\n或填入图片路径后点扫描";

  explicit ScannerScreen(ScannerSettings settings = {});
  static std::shared_ptr<ScannerScreen> make(ScannerSettings settings = {});
  ~ScannerScreen() override;

  void setDelegate(std::weak_ptr<ScannerDelegate> delegate) { delegate_ = std::move(delegate); }
  const ScannerSettings& settings() const { return settings_; }

  // Puts the screen over the key window; false when there is none or it
  // is up already. It comes and goes at once, animated or not.
  bool present(bool animated);
  void dismiss(bool animated);
  bool isPresented() const { return presented_; }

  // One camera frame: the picture in the file. What it came to is also
  // shown on the screen.
  QrDecodeResult scanFile(const std::string& path);
  // The cancel button.
  void cancel();
  // The line the screen shows under the viewfinder.
  std::string statusText() const;

  // The newest scanner screen presented on the key window, or null.
  static std::shared_ptr<ScannerScreen> presented();

  void layoutSubviews() override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "ScannerScreen"; }

 private:
  void build();
  void scanTypedPath();
  void playSound() const;
  void showOutcome(const QrDecodeResult& result);
  ui::Rect viewfinderRect() const;

  ScannerSettings settings_;
  std::weak_ptr<ScannerDelegate> delegate_;
  std::weak_ptr<ui::Window> window_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> statusLabel_;
  std::shared_ptr<ui::TextField> pathField_;
  std::shared_ptr<ui::Button> scanButton_;
  std::shared_ptr<ui::Button> cancelButton_;
  bool presented_ = false;
};

}  // namespace scanner
