/*
 * Builds a row with a label, a wide button showing the value and a small icon. The views are made
 * once, and initWithTitle refills them each time the cell is reused.
 */
#include "ButtonCell.h"

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Window.h"

ButtonCell::ButtonCell() : ui::TableViewCell(Style::Default, kReuseIdentifier) {
  setFrame({0, 0, ui::Window::kScreenWidth, kRowHeight});
  setSelectionStyle(SelectionStyle::None);
  l1_ = std::make_shared<ui::Label>(ui::Rect{10, 8, 95, 34});
  l1_->setFont(ui::Font::system(15));
  l1_->setBackgroundColor(ui::Color::clearColor());
  addSubview(l1_);
  b1_ = std::make_shared<ui::Button>(ui::Rect{105, 8, 200, 34});
  b1_->setBackgroundColor(ui::Color::whiteColor());
  b1_->setCornerRadius(5);
  b1_->setTitleColor(ui::Color::blackColor());
  addSubview(b1_);
  // Added after the button so that it lies on top, inside its right end: the button ends at 305,
  // the icon at 298.
  img1_ = std::make_shared<ui::ImageView>(ui::Rect{278, 15, 20, 20});
  addSubview(img1_);
}

void ButtonCell::initWithTitle(const std::string& title, const std::string& imageName, const std::string& value) {
  // Only the contents change here; the button's actions are left to the caller.
  l1_->setText(title);
  img1_->setImage(ui::Image::named(imageName));
  b1_->setTitle(value);
}
