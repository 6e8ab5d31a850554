#pragma once

#include <memory>

#include "FramedPage.h"
#include "PageLinks.h"

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One of the two QR pictures the application ships, over its caption, for
// another rider to scan: kind 0 the application's download, kind 1 the
// operator's public account. Any other kind leaves the page bare.
class QRCodeViewController : public FramedPage {
 public:
  struct Kind {
    const char* title;
    const char* picture;
    const char* caption;
  };
  static constexpr Kind kDownload{"二维码下载", "AppQRCode", "扫一扫上面的二维码，下载Zuvivudo"};
  static constexpr Kind kPublicAccount{"Tavelo公众号", "WXQRCode", "扫一扫上面的二维码，添加Tavelo公众号"};
  static constexpr double kPictureSide = 200;

  static std::shared_ptr<ui::ViewController> make(const QRCodeViewControllerLink& link);

  int showType() const { return showType_; }
  void setShowType(int showType) { showType_ = showType; }

  const std::shared_ptr<ui::ImageView>& iv_QRCode() const { return iv_QRCode_; }
  const std::shared_ptr<ui::Label>& lbl_Text() const { return lbl_Text_; }

 protected:
  void viewDidLoad() override;

 private:
  // The kind's texts, or null for a kind the page does not know.
  const Kind* kind() const;
  void placeViews();

  int showType_ = 0;
  std::shared_ptr<ui::ImageView> iv_QRCode_;
  std::shared_ptr<ui::Label> lbl_Text_;
};
