#pragma once

#include <array>
#include <memory>
#include <optional>

#include "RouteScheduleRows.h"
#include "ui/Color.h"
#include "ui/TableViewCell.h"

namespace ui {
class Label;
}

// A row of the timetable: two departures side by side, each a running
// number and a time, on white labels whose one-point gaps let the teal
// strip behind them show as grid lines. Laid out for rows 320 points wide.
class RouteScheduleCell : public ui::TableViewCell {
 public:
  static constexpr double kRowHeight = 40;
  static constexpr int kGridTag = 5;
  static constexpr int kLeftNumberTag = 1;
  static constexpr int kLeftTimeTag = 2;
  static constexpr int kRightNumberTag = 3;
  static constexpr int kRightTimeTag = 4;
  static constexpr double kFontSize = 14;
  // The timetable's grid and header colour.
  static ui::Color gridColor() { return ui::Color::rgb(0, 159, 162); }

  explicit RouteScheduleCell(std::string reuseIdentifier = {});

  // Fills both halves; an empty half shows neither number nor time.
  void setRow(const RouteScheduleRows::Row& row);

  std::string className() const override { return "RouteScheduleCell"; }

 private:
  std::shared_ptr<ui::Label> addLabel(ui::View& grid, int tag, ui::Rect frame, bool centred);
  static void show(const std::optional<RouteScheduleRows::Departure>& departure, ui::Label& number, ui::Label& time);

  // Left number, left time, right number, right time.
  std::array<std::shared_ptr<ui::Label>, 4> labels_;
};
