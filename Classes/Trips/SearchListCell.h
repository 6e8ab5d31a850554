#pragma once

#include <memory>
#include <string>

#include "PlaceRowCell.h"
#include "mapkit/PoiInfo.h"

namespace ui {
class ImageView;
}

// A row of the nearby place list: a numbered pin (the first row's pin
// stands out), the place's name over its address. The number sits in the
// round head of the pin, shrunk to fit it.
class SearchListCell : public PlaceRowCell {
 public:
  static constexpr int kPinTag = 5;
  static constexpr const char* kFirstPin = "zhoubian_place2.png";
  static constexpr const char* kOtherPin = "zhoubian_place1.png";
  // The pin, and where the number goes: as wide as the square inside the
  // white round of its head (13.5 points across about the pin's middle),
  // so that a number fitted to that width stays off the ring.
  static ui::Rect pinFrame() { return {4, (kRowHeight - 30) / 2, 20, 30}; }
  static ui::Rect pinHeadInside() { return {pinFrame().x() + 5, pinFrame().y(), 10, 21}; }

  explicit SearchListCell(std::string reuseIdentifier = {});

  // `number` counts from 1.
  void setLineNum(int number, const mapkit::PoiInfo& place);
  const std::shared_ptr<ui::ImageView>& pin() const { return pin_; }

  std::string className() const override { return "SearchListCell"; }

 protected:
  // The row's pin and number, the first row's pin standing out.
  void setNumber(int number);

 private:
  std::shared_ptr<ui::ImageView> pin_;
};
