#pragma once

#include <memory>
#include <string>

#include "ui/View.h"

class CollapseClickArrow;
namespace ui {
class Button;
class Label;
}  // namespace ui

// One cell of an accordion: a 48-point title bar ("方案N", the chain of line
// names and a grey summary line, an arrow) over a content area that shows
// while the cell is open. The outlets are held weakly, as the view tree owns
// them.
class CollapseClickCell : public ui::View {
 public:
  static constexpr double kTitleHeight = 48;
  static constexpr const char* kTwoSpaces = "  ";

  // A cell for the plan at `index` with title `title` and content `content`.
  static std::shared_ptr<CollapseClickCell> newCollapseClickCellWithTitle(const std::string& title, int index,
                                                                          const std::shared_ptr<ui::View>& content);

  // The title's first part (before two spaces in a row) as the title label
  // shows it: the names before each "(", joined by "→".
  static std::string titleLabelText(const std::string& title);
  // The title's second part, between the first and a second run of two spaces.
  static std::string summaryText(const std::string& title);

  explicit CollapseClickCell(double width);

  std::shared_ptr<ui::View> TitleView() const { return titleView_.lock(); }
  std::shared_ptr<ui::Label> TitleLabel() const { return titleLabel_.lock(); }
  std::shared_ptr<ui::Button> TitleButton() const { return titleButton_.lock(); }
  std::shared_ptr<CollapseClickArrow> TitleArrow() const { return titleArrow_.lock(); }
  std::shared_ptr<ui::View> ContentView() const { return contentView_.lock(); }

  bool isClicked() const { return isClicked_; }
  void setIsClicked(bool clicked) { isClicked_ = clicked; }
  int index() const { return index_; }

  std::string className() const override { return "CollapseClickCell"; }

 private:
  std::weak_ptr<ui::View> titleView_;
  std::weak_ptr<ui::Label> titleLabel_;
  std::weak_ptr<ui::Button> titleButton_;
  std::weak_ptr<CollapseClickArrow> titleArrow_;
  std::weak_ptr<ui::View> contentView_;
  bool isClicked_ = false;
  int index_ = 0;
};
