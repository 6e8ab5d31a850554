#include "ShiWuZhaoLingCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

const ui::Color kOrange = ui::Color::rgb(252, 155, 26);
// The longest line names shrink a little before they are cut.
constexpr double kSmallestLineFontSize = 12;

}  // namespace

ShiWuZhaoLingCell::ShiWuZhaoLingCell() : ui::TableViewCell(Style::Default, kReuseIdentifier) {
  setFrame({0, 0, kRowWidth, kRowHeight});
  date_ = addLabel({15, 5, 140, 20}, 2, kOrange);
  // Right of the whole date and time, which the service sends in one text,
  // up to the arrow: the mark stands on the item's line, so that the line's
  // name has room.
  line_ = addLabel({158, 5, 138, 20}, 4, kOrange);
  line_->setAdjustsFontSizeToFitWidth(true);
  line_->setMinimumFontSize(kSmallestLineFontSize);
  item_ = addLabel({15, 25, 250, 20}, 3, ui::Color::blackColor());

  mark_ = std::make_shared<ui::ImageView>(ui::Rect{270, 29, 27, 13});
  mark_->setTag(5);
  addSubview(mark_);

  auto arrow = std::make_shared<ui::ImageView>(ui::Rect{kRowWidth - 20, 18, 14, 15});
  arrow->setImage(ui::Image::named("arrow.png"));
  addSubview(arrow);

  auto separator = std::make_shared<ui::ImageView>(ui::Rect{0, kRowHeight - 1, kRowWidth, 1});
  separator->setImage(ui::Image::named("list_line1.png"));
  addSubview(separator);
}

std::shared_ptr<ui::Label> ShiWuZhaoLingCell::addLabel(ui::Rect frame, int tag, ui::Color color) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setTag(tag);
  label->setFont(ui::Font::system(14));
  label->setTextColor(color);
  label->setTextAlignment(ui::TextAlignment::Left);
  label->setBackgroundColor(ui::Color::clearColor());
  addSubview(label);
  return label;
}

void ShiWuZhaoLingCell::setCellInfo(const LostGoodsRecord& notice, int /*lineNumber*/) {
  date_->setText(notice.LostTime);
  item_->setText("物品：" + notice.GoodsName);
  line_->setText("线路：" + notice.RouteName);
  mark_->setImage(ui::Image::named(notice.isCollected() ? kCollectedImage : kNotCollectedImage));
}
