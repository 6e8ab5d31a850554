/*
 * Builds four labels over a coloured strip once, then setRow rewrites their texts. The positions
 * in labels_ tie the two together: 0 and 1 are the left number and time, 2 and 3 the right.
 */
#include "RouteScheduleCell.h"

#include <string>

#include "ui/Label.h"

RouteScheduleCell::RouteScheduleCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, std::move(reuseIdentifier)) {
  setFrame({0, 0, 320, kRowHeight});
  setBackgroundColor(ui::Color::clearColor());
  contentView()->setBackgroundColor(ui::Color::clearColor());
  setSelectionStyle(SelectionStyle::None);

  auto grid = std::make_shared<ui::View>(ui::Rect{10, 0, 300, kRowHeight});
  grid->setTag(kGridTag);
  grid->setBackgroundColor(gridColor());
  contentView()->addSubview(grid);

  // Each label starts one point after the previous one ends (1 + 29 = 30, next at 31), and the
  // height of 39 leaves the bottom point as the row's line. No line is left at the top, so
  // adjacent rows share one.
  labels_ = {addLabel(*grid, kLeftNumberTag, {1, 0, 29, 39}, true),
             addLabel(*grid, kLeftTimeTag, {31, 0, 119, 39}, false),
             addLabel(*grid, kRightNumberTag, {151, 0, 29, 39}, true),
             addLabel(*grid, kRightTimeTag, {181, 0, 118, 39}, false)};
}

std::shared_ptr<ui::Label> RouteScheduleCell::addLabel(ui::View& grid, int tag, ui::Rect frame, bool centred) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setTag(tag);
  label->setBackgroundColor(ui::Color::whiteColor());
  label->setTextColor(ui::Color::blackColor());
  label->setFont(ui::Font::system(kFontSize));
  if (centred) label->setTextAlignment(ui::TextAlignment::Center);
  grid.addSubview(label);
  return label;
}

void RouteScheduleCell::setRow(const RouteScheduleRows::Row& row) {
  show(row.left, *labels_[0], *labels_[1]);
  show(row.right, *labels_[2], *labels_[3]);
}

void RouteScheduleCell::show(const std::optional<RouteScheduleRows::Departure>& departure, ui::Label& number,
                             ui::Label& time) {
  // An absent departure writes empty strings, which clears what a reused cell showed before.
  number.setText(departure ? std::to_string(departure->number) : std::string());
  // The service's time, set off from the grid line by a space.
  time.setText(departure ? " " + departure->time : std::string());
}
