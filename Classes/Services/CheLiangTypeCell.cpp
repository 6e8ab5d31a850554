/*
 * Lays out one vehicle row once in the constructor and refills it from a record each time
 * initWithDic runs, so a cell can serve many rows in turn.
 */
#include "CheLiangTypeCell.h"

#include "ui/ImageLoader.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Window.h"

CheLiangTypeCell::CheLiangTypeCell() : ui::TableViewCell(Style::Default, kReuseIdentifier) {
  setFrame({0, 0, ui::Window::kScreenWidth, kRowHeight});
  setSelectionStyle(SelectionStyle::None);
  img_ = std::make_shared<ui::ImageView>(ui::Rect{8, 10, 110, 80});
  img_->setContentMode(ui::ContentMode::AspectFit);
  addSubview(img_);
  for (int line = 0; line < 4; ++line) {
    // The last line starts at 8 + 21 * 3 = 71 and ends at 92, inside the 100 high row.
    auto label = std::make_shared<ui::Label>(ui::Rect{126, 8 + 21.0 * line, 188, 21});
    label->setFont(ui::Font::system(13));
    label->setBackgroundColor(ui::Color::clearColor());
    addSubview(label);
    labels_[line] = label;
  }
}

void CheLiangTypeCell::initWithDic(const BusTypeRecord& type) {
  const std::string& picture = type.Bustypepic;
  const ui::Image placeholder = ui::Image::named(kNoPicture);
  if (ui::ImageLoader::isRemoteAddress(picture)) {
    ui::ImageLoader::shared().setImage(img_, picture, placeholder);
  } else {
    // A reused cell may still be fetching its former row's picture, which could otherwise arrive
    // late and replace the placeholder.
    ui::ImageLoader::shared().cancel(*img_);
    img_->setImage(placeholder);
  }
  labels_[0]->setText("车辆类型：" + type.Busvoltype.value);
  labels_[1]->setText("车长：" + type.Buslength);
  labels_[2]->setText("座椅（座）：" + type.Chairenum);
  labels_[3]->setText("设施配备：" + type.Facility);
}
