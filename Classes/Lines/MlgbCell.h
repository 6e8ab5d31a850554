#pragma once

#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace ui {
class Label;
}

// A row of the station name results, 40 points high: the station's name in
// bold, its memo below it in grey ("描述：..."), a separator line under both.
class MlgbCell : public ui::TableViewCell {
 public:
  static constexpr double kRowHeight = 40;
  static constexpr int kNameTag = 1;
  static constexpr int kMemoTag = 2;
  static constexpr const char* kNoMemo = "暂无描述";

  explicit MlgbCell(std::string reuseIdentifier = {});

  // The memo shows without the blanks around it; one of blanks only, like
  // none at all, shows "描述：暂无描述".
  void setTitle(const std::string& name, const std::string& memo);
  const std::shared_ptr<ui::Label>& nameLabel() const { return name_; }
  const std::shared_ptr<ui::Label>& memoLabel() const { return memo_; }

  std::string className() const override { return "MlgbCell"; }

 private:
  std::shared_ptr<ui::Label> name_;
  std::shared_ptr<ui::Label> memo_;
};
