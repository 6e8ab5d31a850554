#pragma once

#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace ui {
class Label;
class TextField;
}  // namespace ui

// A text row of the charter request form: the row's title and a field.
class FieldTextCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "FieldTextCell";
  static constexpr double kRowHeight = 50;

  FieldTextCell();

  void initWithTitle(const std::string& title, const std::string& value);

  const std::shared_ptr<ui::Label>& l1() const { return l1_; }
  const std::shared_ptr<ui::TextField>& l2() const { return l2_; }

  std::string className() const override { return "FieldTextCell"; }

 private:
  std::shared_ptr<ui::Label> l1_;
  std::shared_ptr<ui::TextField> l2_;
};
