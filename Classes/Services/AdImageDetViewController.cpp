/*
 * Builds one ad's page from a stored record and passes its two button actions to the contact code
 * the ad rows also use. The header is built first because the buttons are placed below its frame.
 * A click is reported once the rider confirms a call, or at once when the address action says it
 * counts. Both reports go through the page's own reporter.
 */
#include "AdImageDetViewController.h"

#include "AdvertiserContact.h"
#include "NavigationBars.h"
#include "ui/Button.h"
#include "ui/ImageLoader.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

constexpr double kMargin = 10;
constexpr double kWidth = ui::Window::kScreenWidth - 2 * kMargin;
constexpr double kPictureHeight = 200;

std::string addressText(const std::string& address) {
  std::string text = AdImageDetViewController::kAddressFormat;
  // Swaps the two-character marker for the address, so "Main St" becomes "Main St (点击查看导乘方案)". The
  // format must keep its marker: replace throws when find returns npos.
  text.replace(text.find("%@"), 2, address);
  return text;
}

}  // namespace

std::shared_ptr<ui::ViewController> AdImageDetViewController::make(const AdImageDetViewControllerLink& link) {
  auto page = std::make_shared<AdImageDetViewController>();
  // The record has to be set before the view loads, since the builders copy its texts into the
  // views and setDic refreshes none of them.
  page->setDic(link.Dic);
  page->setHidesBottomBarWhenPushed(true);
  return page;
}

void AdImageDetViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
  buildHeader();
  buildButtons();
}

void AdImageDetViewController::buildHeader() {
  // The picture ends at 210, the title runs from 218 to 242 and the price from 246 to 268, so a
  // height of 280 leaves 12 points below.
  headerView_ = std::make_shared<ui::View>(ui::Rect{0, 0, ui::Window::kScreenWidth, kPictureHeight + 80});
  headerView_->setBackgroundColor(ui::Color::whiteColor());
  view()->addSubview(headerView_);

  img_ = std::make_shared<ui::ImageView>(ui::Rect{kMargin, kMargin, kWidth, kPictureHeight});
  img_->setClipsToBounds(true);
  headerView_->addSubview(img_);
  // A picture that cannot be had leaves the frame empty.
  ui::ImageLoader::shared().setImage(img_, ad_.imgurl);

  nameL_ = std::make_shared<ui::Label>(ui::Rect{kMargin, kPictureHeight + 18, kWidth, 24});
  nameL_->setFont(ui::Font::boldSystem(17));
  nameL_->setText(ad_.title);
  headerView_->addSubview(nameL_);

  moneyL_ = std::make_shared<ui::Label>(ui::Rect{kMargin, kPictureHeight + 46, kWidth, 22});
  moneyL_->setFont(ui::Font::system(15));
  moneyL_->setTextColor(ui::Color::rgb(230, 80, 40));
  moneyL_->setText(ad_.price);
  headerView_->addSubview(moneyL_);
}

void AdImageDetViewController::buildButtons() {
  // With the header 280 high, top is 290: the phone button covers 290 to 330 and the address
  // button 340 to 392.
  const double top = headerView_->frame().height() + kMargin;
  phoneBtn_ = std::make_shared<ui::Button>(ui::Rect{kMargin, top, kWidth, 40});
  phoneBtn_->setBackgroundColor(ui::Color::whiteColor());
  phoneBtn_->setTitleColor(ui::Color::rgb(30, 120, 200));
  phoneBtn_->setTitle(ad_.tel);
  phoneBtn_->addTarget(weakSelf(this), &AdImageDetViewController::phoneAction);
  view()->addSubview(phoneBtn_);

  addrBtn_ = std::make_shared<ui::Button>(ui::Rect{kMargin, top + 50, kWidth, 52});
  addrBtn_->setBackgroundColor(ui::Color::whiteColor());
  addrBtn_->addTarget(weakSelf(this), &AdImageDetViewController::addrAction);
  view()->addSubview(addrBtn_);
  // The button's own title keeps to one line; the address may need two.
  addrLabel_ = std::make_shared<ui::Label>(ui::Rect{8, 4, kWidth - 16, 44});
  addrLabel_->setNumberOfLines(2);
  addrLabel_->setLineBreakMode(ui::LineBreakMode::WordWrap);
  addrLabel_->setFont(ui::Font::system(14));
  addrLabel_->setTextColor(ui::Color::rgb(30, 120, 200));
  // The label covers most of the button, so it must let touches through for addrAction to run.
  addrLabel_->setUserInteractionEnabled(false);
  addrLabel_->setText(addressText(ad_.address));
  addrBtn_->addSubview(addrLabel_);
}

void AdImageDetViewController::phoneAction() {
  // The report belongs to this page: none is sent once it is gone.
  auto page = std::static_pointer_cast<AdImageDetViewController>(shared_from_this());
  std::weak_ptr<AdImageDetViewController> weak = page;
  AdvertiserContact::askToCall(ad_, [weak] {
    if (auto self = weak.lock()) self->updateAdvertiseClickNum();
  });
}

void AdImageDetViewController::addrAction() {
  if (AdvertiserContact::routeTo(ad_)) updateAdvertiseClickNum();
}

void AdImageDetViewController::updateAdvertiseClickNum() {
  // The location comes from the ad record here, while a list row works it out from its query type.
  formRequest_.report(ad_.adid, ad_.clickLocation());
}
