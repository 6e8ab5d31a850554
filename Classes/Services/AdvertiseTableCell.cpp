/*
 * Lays out one reusable ad row and ties its buttons to the ad it shows at the moment. The
 * constructor builds the views once; initCell refills them for each ad and keeps the copy that the
 * button handlers read. The query type is set separately and decides the location a click is
 * reported under, so it must be in place before a button is used.
 */
#include "AdvertiseTableCell.h"

#include "AdvertiserContact.h"
#include "ui/Button.h"
#include "ui/ImageLoader.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

constexpr double kMargin = 10;
constexpr double kPictureSide = 100;
constexpr double kTextLeft = kMargin + kPictureSide + kMargin;
// The text column starts at 10 + 100 + 10 = 120 and is 320 - 120 - 10 = 190 wide.
constexpr double kTextWidth = AdvertiseTableCell::kRowWidth - kTextLeft - kMargin;

std::shared_ptr<ui::Button> linkButton(ui::Rect frame, ui::Color colour) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setTitleColor(colour);
  button->setTitleFont(ui::Font::system(13));
  button->setContentAlignment(ui::TextAlignment::Left);
  return button;
}

}  // namespace

AdvertiseTableCell::AdvertiseTableCell() : ui::TableViewCell(Style::Default, kReuseIdentifier) {
  setFrame({0, 0, kRowWidth, kRowHeight});
  setSelectionStyle(SelectionStyle::None);
  const auto& content = contentView();

  ivImage_ = std::make_shared<ui::ImageView>(ui::Rect{kMargin, kMargin, kPictureSide, kPictureSide});
  ivImage_->setClipsToBounds(true);
  content->addSubview(ivImage_);

  lbTitle_ = std::make_shared<ui::Label>(ui::Rect{kTextLeft, kMargin, kTextWidth, 22});
  lbTitle_->setFont(ui::Font::boldSystem(15));
  lbTitle_->setTextColor(ui::Color::rgb(51, 51, 51));
  content->addSubview(lbTitle_);

  lbPrice_ = std::make_shared<ui::Label>(ui::Rect{kTextLeft, 36, kTextWidth, 20});
  lbPrice_->setFont(ui::Font::system(14));
  lbPrice_->setTextColor(ui::Color::rgb(230, 80, 40));
  content->addSubview(lbPrice_);

  btTel_ = linkButton({kTextLeft, 60, kTextWidth, 24}, ui::Color::rgb(30, 120, 200));
  content->addSubview(btTel_);
  btAddress_ = linkButton({kTextLeft, 86, kTextWidth, 24}, ui::Color::rgb(30, 120, 200));
  content->addSubview(btAddress_);
}

void AdvertiseTableCell::initCell(const AdRecord& ad, ui::IndexPath, const std::weak_ptr<AdvertiseTableController>&) {
  // This cannot move to the constructor: shared_from_this needs a shared_ptr that already owns the
  // row.
  connectButtons();
  data_ = ad;
  ui::ImageLoader::shared().setImage(ivImage_, ad.imgurl, ui::Image::named(kPlaceholderImage));
  lbTitle_->setText(ad.title);
  lbPrice_->setText(ad.price);
  btTel_->setTitle(ad.tel);
  btAddress_->setTitle(ad.address);
}

void AdvertiseTableCell::connectButtons() {
  // A reused row passes through initCell again, and the flag keeps it from adding its targets a
  // second time.
  if (connected_) return;
  connected_ = true;
  std::weak_ptr<AdvertiseTableCell> weak = std::static_pointer_cast<AdvertiseTableCell>(shared_from_this());
  btTel_->addTarget(weak, &AdvertiseTableCell::btTel_TouchUpInside);
  btAddress_->addTarget(weak, &AdvertiseTableCell::btAddress_TouchUpInside);
}

std::string AdvertiseTableCell::clickLocation() const {
  // Any type other than "City" counts as the other location, including the empty one a new row
  // starts with.
  return queryType_ == "City" ? AdClickReporter::kCityLocation : AdClickReporter::kOtherLocation;
}

void AdvertiseTableCell::btTel_TouchUpInside() {
  // The ad and list as they are now: the row may show another ad by the
  // time the rider answers.
  std::weak_ptr<AdvertiseTableCell> weak = std::static_pointer_cast<AdvertiseTableCell>(shared_from_this());
  const std::string adid = data_.adid;
  const std::string location = clickLocation();
  AdvertiserContact::askToCall(data_, [weak, adid, location] {
    // A row that is gone by the time of the answer sends no report, though the call itself does
    // not depend on it.
    if (auto self = weak.lock()) self->formRequest_.report(adid, location);
  });
}

void AdvertiseTableCell::btAddress_TouchUpInside() {
  // No question comes in between here, so data_ is still the ad that was tapped and needs no copy.
  if (AdvertiserContact::routeTo(data_)) updateAdvertiseClickNum();
}

void AdvertiseTableCell::updateAdvertiseClickNum() { formRequest_.report(data_.adid, clickLocation()); }
