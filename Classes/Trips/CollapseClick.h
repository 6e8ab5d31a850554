#pragma once

#include <memory>
#include <vector>

#include "CollapseClickDelegate.h"
#include "Value.h"
#include "ui/ScrollView.h"

class CollapseClickCell;
namespace ui {
class Button;
}

// A vertical accordion: a scrolling column of 48-point title bars, each
// opening onto a content view under it, one cell open at a time. The data
// source gives the cells; their content is asked for again at each opening.
class CollapseClick : public ui::ScrollView {
 public:
  static constexpr double kAnimationSeconds = 0.25;
  static constexpr const char* kOpenTitleImage = "cx_list_bg2.png";
  static constexpr const char* kClosedTitleImage = "cx_list_bg1.png";

  // Made with a frame and reloaded from the data source, if one is given.
  static std::shared_ptr<CollapseClick> make(ui::Rect frame, std::weak_ptr<CollapseClickDelegate> delegate = {});
  explicit CollapseClick(ui::Rect frame) : ui::ScrollView(frame) {}

  void setCollapseClickDelegate(std::weak_ptr<CollapseClickDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::vector<bool>& isClickedArray() const { return isClickedArray_; }
  const std::vector<std::shared_ptr<CollapseClickCell>>& dataArray() const { return dataArray_; }

  void reloadCollapseClick();
  void didSelectCollapseClickButton(ui::Button& titleButton);
  void openCollapseClickCellAtIndex(int index, bool animated);
  void closeCollapseClickCellAtIndex(int index, bool animated);
  // Reloads, then opens each entry of the list that is a number.
  void openCollapseClickCellsWithIndexes(const Json& indexes, bool animated);
  void closeCollapseClickCellsWithIndexes(const Json& indexes, bool animated);
  void repositionCollapseClickCellsBelowIndex(int index, float offset);
  // None for an index outside the cells.
  std::shared_ptr<CollapseClickCell> collapseClickCellForIndex(int index) const;
  void scrollToCollapseClickCellAtIndex(int index, bool animated);
  std::shared_ptr<ui::View> contentViewForCellAtIndex(int index) const;

  std::string className() const override { return "CollapseClick"; }

 private:
  // The content is never shorter than the area under the plan list's tabs.
  void fitContentHeight(double cellsBottom);
  void setCellOpen(CollapseClickCell& cell, int index, bool open, bool animated);

  std::weak_ptr<CollapseClickDelegate> delegate_;
  std::vector<bool> isClickedArray_;
  std::vector<std::shared_ptr<CollapseClickCell>> dataArray_;
};
