#pragma once

#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace ui {
class Label;
}

// The 50-point row the place and station lists share: a 30-point label at
// the left (tag 1), a name over a detail line (tags 2 and 3), a grey label at
// the right end (tag 4), an arrow near the right edge and a separator line
// along the bottom. The lists say what the left label shows.
class PlaceRowCell : public ui::TableViewCell {
 public:
  static constexpr double kRowHeight = 50;
  static constexpr double kWidth = 320;
  static constexpr int kLeftTag = 1;
  static constexpr int kNameTag = 2;
  static constexpr int kDetailTag = 3;
  static constexpr int kRightTag = 4;

  PlaceRowCell(std::string reuseIdentifier, double leftFontSize);

  const std::shared_ptr<ui::Label>& leftLabel() const { return left_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return name_; }
  const std::shared_ptr<ui::Label>& detailLabel() const { return detail_; }

 protected:
  void setLines(const std::string& name, const std::string& detail);

 private:
  std::shared_ptr<ui::Label> left_;
  std::shared_ptr<ui::Label> name_;
  std::shared_ptr<ui::Label> detail_;
};
