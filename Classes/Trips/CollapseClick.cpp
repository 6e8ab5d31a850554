/*
 * An accordion: a scrolling stack of title bars, each of which can unfold its content.
 * reloadCollapseClick asks the delegate for the titles, contents and colours and stacks closed
 * cells, filling dataArray_ and isClickedArray_ in step so that one index serves both. Title taps
 * and the open and close methods all end in setCellOpen, which resizes the cell, records its state
 * and shifts the cells below. The delegate must therefore be set before a reload, and every reload
 * closes all cells.
 */
#include "CollapseClick.h"

#include <numbers>
#include <optional>

#include "CollapseClickArrow.h"
#include "CollapseClickCell.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

constexpr double kScreenHeight = ui::Window::kScreenHeight;

// The index an entry of an index list names, if it is a number a cell could have.
std::optional<int> indexIn(const Json& entry) {
  // Fractions are cut off, so 2.7 names cell 2, while -1 is refused. The negated range test also
  // refuses NaN, and the upper limit keeps the cast within int.
  if (!entry.is_number()) return std::nullopt;
  const double number = entry.get<double>();
  if (!(number >= 0 && number < 1e9)) return std::nullopt;
  return static_cast<int>(number);
}

void setTitleImage(CollapseClickCell& cell, const char* name) {
  const ui::Image image = ui::Image::named(name);
  // Both states get the same image, so the title does not change its look while it is pressed.
  cell.TitleButton()->setBackgroundImage(image, ui::ControlStateNormal);
  cell.TitleButton()->setBackgroundImage(image, ui::ControlStateHighlighted);
}

}  // namespace

std::shared_ptr<CollapseClick> CollapseClick::make(ui::Rect frame, std::weak_ptr<CollapseClickDelegate> delegate) {
  auto accordion = std::make_shared<CollapseClick>(frame);
  // The delegate goes in first because the reload reads everything from it.
  accordion->setCollapseClickDelegate(std::move(delegate));
  accordion->reloadCollapseClick();
  return accordion;
}

void CollapseClick::reloadCollapseClick() {
  isClickedArray_.clear();
  dataArray_.clear();
  // Each removal shortens the list being read, so the loop takes the last view afresh instead of
  // iterating.
  while (!subviews().empty()) {
    const auto last = subviews().back();
    last->removeFromSuperview();
  }

  auto source = delegate_.lock();
  // Without a delegate the count is 0: the accordion ends up empty and source is not used in the
  // loop.
  const int count = source ? source->numberOfCellsForCollapseClick() : 0;
  // shared_from_this needs an owning shared_ptr, so a reload cannot run from the constructor. The
  // pointer is weak because the accordion owns the cells whose buttons capture it.
  const std::weak_ptr<CollapseClick> weak = std::static_pointer_cast<CollapseClick>(shared_from_this());
  double y = 0;
  for (int i = 0; i < count; ++i) {
    auto cell = CollapseClickCell::newCollapseClickCellWithTitle(source->titleForCollapseClickAtIndex(i), i,
                                                                 source->viewForCollapseClickContentViewAtIndex(i));
    if (auto image = source->colorForCollapseClickTitleViewAtIndex(i)) {
      cell->TitleButton()->setBackgroundImage(*image, ui::ControlStateNormal);
      cell->TitleButton()->setBackgroundImage(*image, ui::ControlStateHighlighted);
    } else {
      cell->TitleView()->setBackgroundColor(ui::Color::white(0.4, 1));
    }
    cell->TitleLabel()->setTextColor(source->colorForTitleLabelAtIndex(i).value_or(ui::Color::whiteColor()));
    cell->TitleArrow()->drawWithColor(source->colorForTitleArrowAtIndex(i).value_or(ui::Color::white(0, 0.35)));

    const double width = frame().width();
    auto content = cell->ContentView();
    // The content keeps its own height but takes the accordion's width, and starts right below the
    // title.
    content->setFrame({0, CollapseClickCell::kTitleHeight, width, content->frame().height()});
    // A closed cell is only as tall as its title. Cell i starts at i times that height.
    cell->setFrame({0, y, width, CollapseClickCell::kTitleHeight});
    cell->TitleButton()->addAction([weak](ui::Control& sender) {
      auto accordion = weak.lock();
      auto* button = dynamic_cast<ui::Button*>(&sender);
      if (accordion && button) accordion->didSelectCollapseClickButton(*button);
    });
    addSubview(cell);
    isClickedArray_.push_back(false);
    dataArray_.push_back(cell);
    y += CollapseClickCell::kTitleHeight;
  }
  fitContentHeight(y);
  setContentOffset({0, 0});
}

void CollapseClick::didSelectCollapseClickButton(ui::Button& titleButton) {
  // The tag is taken as the cell's index; one that matches no cell is ignored.
  const int index = titleButton.tag();
  auto cell = collapseClickCellForIndex(index);
  if (!cell) return;
  if (cell->isClicked()) {
    setTitleImage(*cell, kOpenTitleImage);
    closeCollapseClickCellAtIndex(index, true);
  } else {
    setTitleImage(*cell, kClosedTitleImage);
    // Closing the others first leaves at most one cell open after a tap, even if several were
    // opened by index.
    for (int other = 0; other < static_cast<int>(dataArray_.size()); ++other) {
      if (other == index) continue;
      closeCollapseClickCellAtIndex(other, true);
      setTitleImage(*dataArray_[static_cast<std::size_t>(other)], kOpenTitleImage);
    }
    if (auto source = delegate_.lock()) {
      // The content is asked for again at each opening by tap; if the delegate returns none, the
      // cell keeps what it has.
      if (auto content = source->viewForCollapseClickContentViewAtIndex(index)) cell->ContentView()->addSubview(content);
    }
    openCollapseClickCellAtIndex(index, true);
  }
  // Told last, so the flag is the new state: true after opening, false after closing.
  if (auto listener = delegate_.lock()) listener->didClickCollapseClickCellAtIndex(index, cell->isClicked());
}

void CollapseClick::openCollapseClickCellAtIndex(int index, bool animated) {
  auto cell = collapseClickCellForIndex(index);
  // Skipping a cell that is already open matters: a second run would push the cells below down
  // twice.
  if (cell && !cell->isClicked()) setCellOpen(*cell, index, true, animated);
}

void CollapseClick::closeCollapseClickCellAtIndex(int index, bool animated) {
  auto cell = collapseClickCellForIndex(index);
  if (cell && cell->isClicked()) setCellOpen(*cell, index, false, animated);
}

void CollapseClick::setCellOpen(CollapseClickCell& cell, int index, bool open, bool animated) {
  // With content 120 high, opening makes the cell 120 taller and moves the cells below down by
  // 120; closing moves them back up by 120. The height must not change in between, or those cells
  // end up out of place.
  const double contentHeight = cell.ContentView()->frame().height();
  ui::Animation::animate(animated ? kAnimationSeconds : 0, [&] {
    ui::Rect area = cell.frame();
    area.size.height = open ? cell.ContentView()->frame().maxY() : CollapseClickCell::kTitleHeight;
    cell.setFrame(area);
    cell.TitleArrow()->setRotation(open ? std::numbers::pi / 2 : 0);
    cell.setIsClicked(open);
    isClickedArray_[static_cast<std::size_t>(index)] = open;
    repositionCollapseClickCellsBelowIndex(index, static_cast<float>(open ? contentHeight : -contentHeight));
  });
}

void CollapseClick::openCollapseClickCellsWithIndexes(const Json& indexes, bool animated) {
  // Starts from a fresh, closed stack, so only the named cells end up open. The reload happens
  // even if indexes is not an array, and a repeated index has no further effect.
  reloadCollapseClick();
  if (!indexes.is_array()) return;
  for (const auto& entry : indexes)
    if (const auto index = indexIn(entry)) openCollapseClickCellAtIndex(*index, animated);
}

void CollapseClick::closeCollapseClickCellsWithIndexes(const Json& indexes, bool animated) {
  // Unlike opening by list, this keeps the cells as they are and closes only the named ones that
  // are open.
  if (!indexes.is_array()) return;
  for (const auto& entry : indexes)
    if (const auto index = indexIn(entry)) closeCollapseClickCellAtIndex(*index, animated);
}

void CollapseClick::repositionCollapseClickCellsBelowIndex(int index, float offset) {
  // Shifts each later cell by the same offset, then measures the scroll height from the last
  // cell's new bottom edge.
  for (std::size_t below = static_cast<std::size_t>(index) + 1; below < dataArray_.size(); ++below) {
    ui::Rect area = dataArray_[below]->frame();
    area.origin.y += offset;
    dataArray_[below]->setFrame(area);
  }
  fitContentHeight(dataArray_.empty() ? 0 : dataArray_.back()->frame().maxY());
}

void CollapseClick::fitContentHeight(double cellsBottom) {
  // Short stacks get a minimum height. With S as the screen height, a bottom at S - 200 gives S -
  // 153, while one at S - 154 is used unchanged.
  const double height = cellsBottom < kScreenHeight - 154 ? kScreenHeight - 153 : cellsBottom;
  setContentSize({frame().width(), height});
}

std::shared_ptr<CollapseClickCell> CollapseClick::collapseClickCellForIndex(int index) const {
  // The null result for an index out of range is what lets the open, close and scroll methods
  // ignore such an index.
  if (index < 0 || index >= static_cast<int>(dataArray_.size())) return nullptr;
  return dataArray_[static_cast<std::size_t>(index)];
}

void CollapseClick::scrollToCollapseClickCellAtIndex(int index, bool animated) {
  if (auto cell = collapseClickCellForIndex(index)) setContentOffset(cell->frame().origin, animated);
}

std::shared_ptr<ui::View> CollapseClick::contentViewForCellAtIndex(int index) const {
  auto cell = collapseClickCellForIndex(index);
  return cell ? cell->ContentView() : nullptr;
}
