/*
 * Puts one screen-high picture into a scroll panel that is shorter by the height of the bars, and
 * closes on the back button. It loads nothing and keeps no state beyond its two views.
 */
#include "BanBenXinXiPage.h"

#include "OwnBackButton.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {

constexpr double kBarsHeight = 64;

}  // namespace

std::shared_ptr<ui::ViewController> BanBenXinXiPage::make(const BanBenXinXiPageLink&) {
  return std::make_shared<BanBenXinXiPage>();
}

void BanBenXinXiPage::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::whiteColor());
  // The button's action holds the page weakly, so it does not keep the page alive.
  OwnBackButton::install(*this, [page = weakSelf(this)] {
    if (auto alive = page.lock()) alive->goBackBtnPressed();
  });
  setTitle(kTitle);

  constexpr double width = ui::Window::kScreenWidth;
  constexpr double screen = ui::Window::kScreenHeight;
  scroll_ = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, width, screen - kBarsHeight});
  scroll_->setBackgroundColor(ui::Color::clearColor());
  // The content is 64 points taller than the panel, and that difference is the distance the
  // picture can scroll.
  scroll_->setContentSize({width, screen});
  picture_ = std::make_shared<ui::ImageView>(ui::Rect{0, 0, width, screen});
  picture_->setImage(ui::Image::named(kPicture));
  scroll_->addSubview(picture_);
  view()->addSubview(scroll_);
}

void BanBenXinXiPage::goBackBtnPressed() {
  // Does nothing when the page is not on a navigation stack.
  if (auto navigation = navigationController()) navigation->popViewController(true);
}
