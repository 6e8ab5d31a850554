#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TimetableRecord.h"

// The timetable laid out in rows of two departures. One rule decides
// whether the line is shown with one direction or two, for the header and
// the rows alike: two directions when the reply describes a down direction
// or lists down departures, so that no departure the reply holds is lost.
// Two directions put the up departures on the left and the down ones on
// the right, each side numbered from 1; one direction fills the rows two
// at a time, numbered on.
class RouteScheduleRows {
 public:
  // One half of a row: a running number and a departure.
  struct Departure {
    int number = 0;
    std::string time;
    bool operator==(const Departure&) const = default;
  };
  // A side without a departure is empty (no number either).
  struct Row {
    std::optional<Departure> left;
    std::optional<Departure> right;
    bool operator==(const Row&) const = default;
  };

  explicit RouteScheduleRows(const TimetableRecord& timetable);

  bool twoDirections() const { return twoDirections_; }
  int count() const { return static_cast<int>(rows_.size()); }
  // Nothing for a row beyond the table.
  std::optional<Row> row(int index) const;

 private:
  void layOutSideBySide(const std::vector<std::string>& up, const std::vector<std::string>& down);
  void layOutTwoToARow(const std::vector<std::string>& up);

  bool twoDirections_ = false;
  std::vector<Row> rows_;
};
