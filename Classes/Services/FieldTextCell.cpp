/*
 * Lays out a form row with a title at the left and a rounded text field where the title's frame
 * ends, at 105 points. The constructor places both once and initWithTitle only replaces their
 * texts, so a reused cell needs its new row's values.
 */
#include "FieldTextCell.h"

#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/Window.h"

FieldTextCell::FieldTextCell() : ui::TableViewCell(Style::Default, kReuseIdentifier) {
  setFrame({0, 0, ui::Window::kScreenWidth, kRowHeight});
  setSelectionStyle(SelectionStyle::None);
  l1_ = std::make_shared<ui::Label>(ui::Rect{10, 8, 95, 34});
  l1_->setFont(ui::Font::system(15));
  l1_->setBackgroundColor(ui::Color::clearColor());
  addSubview(l1_);
  l2_ = std::make_shared<ui::TextField>(ui::Rect{105, 8, 200, 34});
  l2_->setBorderStyle(ui::TextField::BorderStyle::RoundedRect);
  l2_->setFont(ui::Font::system(15));
  addSubview(l2_);
}

void FieldTextCell::initWithTitle(const std::string& title, const std::string& value) {
  l1_->setText(title);
  l2_->setText(value);
}
