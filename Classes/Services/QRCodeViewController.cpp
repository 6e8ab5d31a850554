/*
 * Fills a page with a picture and a caption chosen by a number. The factory stores the link's show
 * type before the view loads. Loading builds both views empty, then looks the number up and copies
 * the matching title, picture and caption in.
 */
#include "QRCodeViewController.h"

#include "NavigationBars.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

constexpr double kPictureTop = 60;
constexpr double kCaptionGap = 20;
constexpr double kCaptionHeight = 40;

}  // namespace

std::shared_ptr<ui::ViewController> QRCodeViewController::make(const QRCodeViewControllerLink& link) {
  auto page = std::make_shared<QRCodeViewController>();
  page->setShowType(link.ShowType);
  return page;
}

const QRCodeViewController::Kind* QRCodeViewController::kind() const {
  if (showType_ == 0) return &kDownload;
  if (showType_ == 1) return &kPublicAccount;
  return nullptr;
}

void QRCodeViewController::viewDidLoad() {
  placeViews();
  // The views are already built here, so an unknown number such as 2 leaves them in place but
  // empty, and the navigation title unset.
  const Kind* shown = kind();
  if (!shown) return;
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, shown->title);
  iv_QRCode_->setImage(ui::Image::named(shown->picture));
  lbl_Text_->setText(shown->caption);
}

// The picture centred near the top, its caption under it; both empty until filled.
void QRCodeViewController::placeViews() {
  NavigationBars::setBgImage(*view());
  const double left = (ui::Window::kScreenWidth - kPictureSide) / 2;
  iv_QRCode_ = std::make_shared<ui::ImageView>(ui::Rect{left, kPictureTop, kPictureSide, kPictureSide});
  view()->addSubview(iv_QRCode_);

  // With a top of 60, a side of 200 and a gap of 20, the caption starts at 280.
  lbl_Text_ = std::make_shared<ui::Label>(
      ui::Rect{10, kPictureTop + kPictureSide + kCaptionGap, ui::Window::kScreenWidth - 20, kCaptionHeight});
  lbl_Text_->setFont(ui::Font::system(15));
  lbl_Text_->setTextColor(ui::Color::rgb(80, 80, 80));
  lbl_Text_->setTextAlignment(ui::TextAlignment::Center);
  lbl_Text_->setNumberOfLines(0);
  lbl_Text_->setBackgroundColor(ui::Color::clearColor());
  view()->addSubview(lbl_Text_);
}
