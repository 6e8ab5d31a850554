/*
 * Builds one accordion cell from a single title string, a position and an optional content view.
 * The constructor lays out the bar and an empty content area; the factory then adds the number and
 * summary labels, fills in the texts and hangs the content in. The title string is cut at double
 * spaces: the first part gives the chain of names, the second the grey summary. The cell itself
 * stays one title bar high here, so the content starts out hidden.
 */
#include "CollapseClickCell.h"

#include <string_view>
#include <vector>

#include "CollapseClickArrow.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

constexpr double kArrowSide = 14;

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string trimmed(std::string_view text) {
  while (!text.empty() && isBlank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && isBlank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

// Always returns at least one piece, the whole text when the separator is absent, so callers may
// take front() unchecked. The separator must not be empty: the search would then find the same
// spot for ever.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, start)) {
    pieces.push_back(text.substr(start, found - start));
    start = found + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::shared_ptr<ui::Label> clearLabel(ui::Rect frame, double fontSize) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setFont(ui::Font::system(fontSize));
  label->setBackgroundColor(ui::Color::clearColor());
  // Taps go through to the title button behind.
  label->setUserInteractionEnabled(false);
  return label;
}

}  // namespace

CollapseClickCell::CollapseClickCell(double width) : ui::View(ui::Rect{0, 0, width, kTitleHeight}) {
  // The content area begins at y 48, just below the cell's own frame, so clipping is what hides it
  // until the frame grows.
  setClipsToBounds(true);
  auto titleView = std::make_shared<ui::View>(ui::Rect{0, 0, width, kTitleHeight});
  auto titleButton = std::make_shared<ui::Button>(ui::Rect{0, 0, width, kTitleHeight});
  auto titleLabel = clearLabel({91, 0, width - 91 - 10, kTitleHeight / 2}, 15);
  // At width 320 the arrow sits at x 320 - 14 - 12 = 294 and y (48 - 14) / 2 = 17, centred on the
  // bar's height.
  auto arrow = std::make_shared<CollapseClickArrow>(
      ui::Rect{width - kArrowSide - 12, (kTitleHeight - kArrowSide) / 2, kArrowSide, kArrowSide});
  arrow->setBackgroundColor(ui::Color::clearColor());
  arrow->setUserInteractionEnabled(false);
  auto contentView = std::make_shared<ui::View>(ui::Rect{0, kTitleHeight, width, 0});
  titleView->addSubview(titleButton);
  titleView->addSubview(titleLabel);
  titleView->addSubview(arrow);
  addSubview(titleView);
  addSubview(contentView);
  // The outlets are weak, so the views must already be in the tree when the local pointers go out
  // of scope.
  titleView_ = titleView;
  titleButton_ = titleButton;
  titleLabel_ = titleLabel;
  titleArrow_ = arrow;
  contentView_ = contentView;
}

// "A(x-y):B(z)  40 min" is cut to "A(x-y):B(z)", split at the colon and stripped from each "(",
// which gives "A→B". A piece without "(" is kept whole.
std::string CollapseClickCell::titleLabelText(const std::string& title) {
  const std::string lines = split(trimmed(title), kTwoSpaces).front();
  std::string text;
  for (const auto& piece : split(lines, ":")) {
    const std::string name = piece.substr(0, piece.find('('));
    // Names are never glued together: every name after the first gets its
    // arrow, however short the chain so far.
    text += text.empty() ? name : "→" + name;
  }
  return text;
}

std::string CollapseClickCell::summaryText(const std::string& title) {
  const auto pieces = split(trimmed(title), kTwoSpaces);
  // Trimmed again because a run of three spaces leaves one at the front of the second piece. A
  // title without a double space gives an empty summary.
  return pieces.size() > 1 ? trimmed(pieces[1]) : std::string();
}

std::shared_ptr<CollapseClickCell> CollapseClickCell::newCollapseClickCellWithTitle(
    const std::string& title, int index, const std::shared_ptr<ui::View>& content) {
  auto cell = std::make_shared<CollapseClickCell>(320.0);
  auto number = clearLabel({15, 0, 70, kTitleHeight}, 19);
  number->setText("方案" + std::to_string(index + 1));
  number->setTextAlignment(ui::TextAlignment::Center);
  cell->TitleView()->addSubview(number);

  auto summary = clearLabel({91, 24, 232, 24}, 15);
  summary->setText(summaryText(title));
  summary->setTextColor(ui::Color::grayColor());
  cell->TitleView()->addSubview(summary);

  auto label = cell->TitleLabel();
  label->setText(titleLabelText(title));
  label->setTextColor(ui::Color::blueColor());
  label->setNumberOfLines(0);

  cell->index_ = index;
  // The button carries the cell's index, so a handler that receives only the button can tell which
  // cell was tapped.
  cell->TitleButton()->setTag(index);
  auto contentView = cell->ContentView();
  ui::Rect area = contentView->frame();
  // Without content the area gets height 0 and nothing is added to it.
  area.size.height = content ? content->frame().height() : 0;
  contentView->setFrame(area);
  cell->TitleView()->bringSubviewToFront(label);
  // The button fills the whole bar, so it goes behind the labels and the arrow; as these take no
  // touches, taps still reach it.
  cell->TitleView()->sendSubviewToBack(cell->TitleButton());
  if (content) contentView->addSubview(content);
  return cell;
}
