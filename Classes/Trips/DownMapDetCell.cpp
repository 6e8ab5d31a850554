/*
 * Lays out one fixed row: name above percentage and note on the left, three equal buttons on the
 * right. The cell sets no row data and attaches no actions; the page that owns the table does both
 * through the accessors.
 */
#include "DownMapDetCell.h"

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

constexpr double kButtonWidth = 46;
constexpr double kButtonGap = 4;
constexpr double kFirstButtonX = 160;

std::shared_ptr<ui::Label> label(ui::Rect frame, double size, ui::Color color) {
  auto made = std::make_shared<ui::Label>(frame);
  made->setFont(ui::Font::system(size));
  made->setTextColor(color);
  made->setBackgroundColor(ui::Color::clearColor());
  return made;
}

// Each button starts 46 + 4 = 50 points after the one before: index 0 at 160, 1 at 210 and 2 at
// 260, which ends at 306.
std::shared_ptr<ui::Button> rowButton(int index, const std::string& title) {
  auto made =
      std::make_shared<ui::Button>(ui::Rect{kFirstButtonX + index * (kButtonWidth + kButtonGap), 15, kButtonWidth, 30});
  made->setTitle(title);
  made->setTitleFont(ui::Font::system(13));
  made->setBackgroundImage(ui::Image::named("btn_bg.png"));
  // A disabled button is drawn faded; its title turns dark, so that it
  // stays legible on the pale background.
  made->setTitleColor(ui::Color::blackColor(), ui::ControlStateDisabled);
  return made;
}

}  // namespace

DownMapDetCell::DownMapDetCell() : ui::TableViewCell(Style::Default, kReuseIdentifier) {
  setSelectionStyle(SelectionStyle::None);
  titleL_ = label({10, 6, 145, 26}, 15, ui::Color::blackColor());
  numberL_ = label({10, 32, 90, 20}, 12, ui::Color::grayColor());
  updateL_ = label({100, 32, 55, 20}, 12, ui::Color::grayColor());
  startBtn_ = rowButton(0, "开始");
  stopBtn_ = rowButton(1, "暂停");
  deleBtn_ = rowButton(2, "删除");
  // The casts give every entry the same pointer type, which a braced list in a range-for needs.
  for (const auto& view :
       {std::static_pointer_cast<ui::View>(titleL_), std::static_pointer_cast<ui::View>(numberL_),
        std::static_pointer_cast<ui::View>(updateL_), std::static_pointer_cast<ui::View>(startBtn_),
        std::static_pointer_cast<ui::View>(stopBtn_), std::static_pointer_cast<ui::View>(deleBtn_)}) {
    contentView()->addSubview(view);
  }
}

void DownMapDetCell::setUsable(ui::Button& button, bool usable) { button.setEnabled(usable); }
