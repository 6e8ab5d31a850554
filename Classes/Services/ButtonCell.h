#pragma once

#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// A choice row of the charter request form: the row's title, a button that
// shows the value and opens its picker, and the picker's icon.
class ButtonCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "ButtonCell";
  static constexpr double kRowHeight = 50;

  ButtonCell();

  void initWithTitle(const std::string& title, const std::string& imageName, const std::string& value);

  const std::shared_ptr<ui::Label>& l1() const { return l1_; }
  const std::shared_ptr<ui::Button>& b1() const { return b1_; }
  const std::shared_ptr<ui::ImageView>& img1() const { return img1_; }

  std::string className() const override { return "ButtonCell"; }

 private:
  std::shared_ptr<ui::Label> l1_;
  std::shared_ptr<ui::Button> b1_;
  std::shared_ptr<ui::ImageView> img1_;
};
