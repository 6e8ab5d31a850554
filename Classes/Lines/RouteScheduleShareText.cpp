/*
 * Appends one block per direction to the title, so an absent list adds nothing, while a present
 * but empty one still gives its description and the closing full stop.
 */
#include "RouteScheduleShareText.h"

namespace {

std::string direction(const std::string& description, const std::vector<std::string>& times) {
  std::string text = "\r\n" + description + "\r\n";
  for (std::size_t index = 0; index < times.size(); ++index) {
    // The separator goes before each time but the first, so a single time stands alone.
    if (index > 0) text += "-";
    text += times[index];
  }
  return text + "。";
}

}  // namespace

std::string RouteScheduleShareText::compose(const std::string& title, const TimetableRecord& timetable) {
  std::string text = title + " 线路时刻表：";
  if (timetable.SegupmList.isPresent()) text += direction(timetable.SegmomentUpDescript, timetable.SegupmList.value);
  if (timetable.SegdownmList.isPresent())
    text += direction(timetable.SegmomentDownDescript.value, timetable.SegdownmList.value);
  return text;
}
