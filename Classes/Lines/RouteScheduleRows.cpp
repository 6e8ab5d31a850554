/*
 * Turns a reply's departure lists into table rows once, in the constructor; afterwards row() and
 * count() only read the result. The constructor picks one of two layouts, and both build their
 * halves through departureAt, so a side that runs out of times becomes an empty half and not an
 * error.
 */
#include "RouteScheduleRows.h"

#include <algorithm>

namespace {

std::optional<RouteScheduleRows::Departure> departureAt(const std::vector<std::string>& times, std::size_t index,
                                                        int number) {
  if (index >= times.size()) return std::nullopt;
  return RouteScheduleRows::Departure{number, times[index]};
}

}  // namespace

RouteScheduleRows::RouteScheduleRows(const TimetableRecord& timetable)
    : twoDirections_(timetable.hasDownDirection() || !timetable.SegdownmList.value.empty()) {
  // A null or absent list holds no departures.
  if (twoDirections_)
    layOutSideBySide(timetable.SegupmList.value, timetable.SegdownmList.value);
  else
    layOutTwoToARow(timetable.SegupmList.value);
}

std::optional<RouteScheduleRows::Row> RouteScheduleRows::row(int index) const {
  if (index < 0 || index >= count()) return std::nullopt;
  return rows_[static_cast<std::size_t>(index)];
}

void RouteScheduleRows::layOutSideBySide(const std::vector<std::string>& up, const std::vector<std::string>& down) {
  const std::size_t rows = std::max(up.size(), down.size());
  for (std::size_t index = 0; index < rows; ++index) {
    const int number = static_cast<int>(index) + 1;
    rows_.push_back({departureAt(up, index, number), departureAt(down, index, number)});
  }
}

void RouteScheduleRows::layOutTwoToARow(const std::vector<std::string>& up) {
  // Five times give the rows 1|2, 3|4 and 5|empty: in the last pass index + 1 is 5, past the end,
  // so departureAt leaves the right half empty.
  for (std::size_t index = 0; index < up.size(); index += 2) {
    const int number = static_cast<int>(index) + 1;
    rows_.push_back({departureAt(up, index, number), departureAt(up, index + 1, number + 1)});
  }
}
