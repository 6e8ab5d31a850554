#include "SearchListCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

constexpr double kLeftFontSize = 14;

}  // namespace

SearchListCell::SearchListCell(std::string reuseIdentifier) : PlaceRowCell(std::move(reuseIdentifier), kLeftFontSize) {
  pin_ = std::make_shared<ui::ImageView>(ui::Image::named(kOtherPin));
  pin_->setTag(kPinTag);
  pin_->setFrame({4, (kRowHeight - 30) / 2, 20, 30});
  // Under the number, which is drawn over the pin.
  contentView()->insertSubview(pin_, 0);
}

void SearchListCell::setLineNum(int number, const mapkit::PoiInfo& place) {
  setNumber(number);
  setLines(place.name, place.address.value_or(""));
}

void SearchListCell::setNumber(int number) {
  pin_->setImage(ui::Image::named(number == 1 ? kFirstPin : kOtherPin));
  leftLabel()->setText(std::to_string(number));
}
