#pragma once

#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

// Receives the delete button of a favourite or history row.
class BusShouCangCellDelegate {
 public:
  virtual ~BusShouCangCellDelegate() = default;
  // The button's tag is the index of the entry the row shows.
  virtual void btnDelete_OnClicked(ui::Button& sender) = 0;
};

// A row of the favourite and history lists: a grey title and a delete
// button at the right end, over a separator line. Laid out for rows 320
// points wide and 40 high.
class BusShouCangCell : public ui::TableViewCell {
 public:
  static constexpr int kTitleTag = 1;
  static constexpr double kRowWidth = 320;
  static constexpr double kRowHeight = 40;
  static constexpr double kButtonSide = 40;
  // The button's left edge lies this far from the row's right edge.
  static constexpr double kButtonRightOffset = 50;
  static constexpr double kImageInset = 7;
  static constexpr const char* kSeparatorImage = "list_line1.png";
  static constexpr const char* kDeleteImage = "delete2";

  explicit BusShouCangCell(ui::TableViewCell::Style style = ui::TableViewCell::Style::Default,
                           std::string reuseIdentifier = {});

  void setTitle(const std::string& title);
  // Gives the delete button the tag and sends its taps to the page; a
  // reused row forgets the page and tag it had before.
  void setDelegate(const std::weak_ptr<BusShouCangCellDelegate>& page, int tag);

  const std::shared_ptr<ui::Button>& btn() const { return btn_; }
  void setBtn(std::shared_ptr<ui::Button> button) { btn_ = std::move(button); }

  void layoutSubviews() override;
  std::string className() const override { return "BusShouCangCell"; }

 private:
  // Held directly: the delete button may carry the title's tag too.
  std::shared_ptr<ui::Label> title_;
  std::shared_ptr<ui::Button> btn_;
};
