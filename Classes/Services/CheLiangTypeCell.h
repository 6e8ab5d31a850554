#pragma once

#include <memory>

#include "BusTypeRecord.h"
#include "ui/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A row of the charter vehicle types: the vehicle's picture (fetched, with
// "image_no.png" until it comes or when there is none) beside its type,
// length, seats and equipment.
class CheLiangTypeCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "CheLiangTypeCell";
  static constexpr const char* kNoPicture = "image_no.png";
  static constexpr double kRowHeight = 100;

  CheLiangTypeCell();

  void initWithDic(const BusTypeRecord& type);

  const std::shared_ptr<ui::ImageView>& img() const { return img_; }
  const std::shared_ptr<ui::Label>& l1() const { return labels_[0]; }
  const std::shared_ptr<ui::Label>& l2() const { return labels_[1]; }
  const std::shared_ptr<ui::Label>& l3() const { return labels_[2]; }
  const std::shared_ptr<ui::Label>& l4() const { return labels_[3]; }

  std::string className() const override { return "CheLiangTypeCell"; }

 private:
  std::shared_ptr<ui::ImageView> img_;
  std::shared_ptr<ui::Label> labels_[4];
};
