#pragma once

#include <memory>
#include <string>

#include "LostGoodsRecord.h"
#include "ui/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A row of the lost-and-found list, 320 by 50: the date and the line in
// orange, the item below in black with a collected or not-collected mark
// at its end, a disclosure arrow and a separator line. The views carry the tags 2 (date),
// 3 (item), 4 (line) and 5 (mark).
class ShiWuZhaoLingCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "CellIdentifier";
  static constexpr double kRowWidth = 320;
  static constexpr double kRowHeight = 50;
  static constexpr const char* kCollectedImage = "lingqu.png";
  static constexpr const char* kNotCollectedImage = "weiqu.png";

  ShiWuZhaoLingCell();

  // Fills the row from the notice; the row number is not shown.
  void setCellInfo(const LostGoodsRecord& notice, int lineNumber);

  std::string className() const override { return "ShiWuZhaoLingCell"; }

 private:
  std::shared_ptr<ui::Label> addLabel(ui::Rect frame, int tag, ui::Color color);

  std::shared_ptr<ui::Label> date_;
  std::shared_ptr<ui::Label> item_;
  std::shared_ptr<ui::Label> line_;
  std::shared_ptr<ui::ImageView> mark_;
};
