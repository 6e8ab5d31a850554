#include "SearchListCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

constexpr double kNumberFontSize = 12;
// "10" and longer numbers shrink to stay inside the pin's head.
constexpr double kSmallestNumberFontSize = 8;

}  // namespace

SearchListCell::SearchListCell(std::string reuseIdentifier)
    : PlaceRowCell(std::move(reuseIdentifier), kNumberFontSize) {
  pin_ = std::make_shared<ui::ImageView>(ui::Image::named(kOtherPin));
  pin_->setTag(kPinTag);
  pin_->setFrame(pinFrame());
  // Under the number, which is drawn over the pin.
  contentView()->insertSubview(pin_, 0);
  leftLabel()->setFrame(pinHeadInside());
  leftLabel()->setAdjustsFontSizeToFitWidth(true);
  leftLabel()->setMinimumFontSize(kSmallestNumberFontSize);
}

void SearchListCell::setLineNum(int number, const mapkit::PoiInfo& place) {
  setNumber(number);
  setLines(place.name, place.address.value_or(""));
}

void SearchListCell::setNumber(int number) {
  pin_->setImage(ui::Image::named(number == 1 ? kFirstPin : kOtherPin));
  leftLabel()->setText(std::to_string(number));
}
