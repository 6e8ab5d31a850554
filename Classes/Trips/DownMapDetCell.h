#pragma once

#include "ui/TableViewCell.h"

#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// A row of the offline package list: the package's name and percentage,
// an update note the page leaves empty, and start, pause and delete buttons.
class DownMapDetCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "DownMapDetCell";
  static constexpr double kHeight = 60;

  DownMapDetCell();

  const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
  const std::shared_ptr<ui::Label>& numberL() const { return numberL_; }
  const std::shared_ptr<ui::Label>& updateL() const { return updateL_; }
  const std::shared_ptr<ui::Button>& startBtn() const { return startBtn_; }
  const std::shared_ptr<ui::Button>& stopBtn() const { return stopBtn_; }
  const std::shared_ptr<ui::Button>& deleBtn() const { return deleBtn_; }

  // An unusable button is disabled: drawn faded, its title dark and legible.
  static void setUsable(ui::Button& button, bool usable);

  std::string className() const override { return "DownMapDetCell"; }

 private:
  std::shared_ptr<ui::Label> titleL_;
  std::shared_ptr<ui::Label> numberL_;
  std::shared_ptr<ui::Label> updateL_;
  std::shared_ptr<ui::Button> startBtn_;
  std::shared_ptr<ui::Button> stopBtn_;
  std::shared_ptr<ui::Button> deleBtn_;
};
