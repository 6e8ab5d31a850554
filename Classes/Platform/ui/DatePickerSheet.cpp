/*
 * Lets the user step a date by year, month or day and reports the one shown. Each step button
 * calls step(), which computes a new date and hands it to setDate(); that clamps the day, stores
 * the date and refreshes the labels. The labels exist only after buildPicker(), yet the date can
 * be set before.
 */
#include "ui/DatePickerSheet.h"

#include <cstdio>
#include <ctime>

#include "ui/Button.h"
#include "ui/Label.h"

namespace ui {

namespace {

using namespace std::chrono;

// Pulls a day past the end of its month back to the last one: 31 April becomes 30 April. Smaller
// days pass unchanged.
year_month_day clampDay(year_month_day date) {
  const auto last = year_month_day_last(date.year(), month_day_last(date.month())).day();
  return date.day() > last ? year_month_day(date.year(), date.month(), last) : date;
}

}  // namespace

std::shared_ptr<DatePickerSheet> DatePickerSheet::make(std::string title, Date start,
                                                       std::function<void(Date)> onDone) {
  return std::shared_ptr<DatePickerSheet>(new DatePickerSheet(std::move(title), start, std::move(onDone)));
}

DatePickerSheet::DatePickerSheet(std::string title, Date start, std::function<void(Date)> onDone)
    : PickerSheet(std::move(title)), date_(clampDay(start)), onDone_(std::move(onDone)) {}

DatePickerSheet::Date DatePickerSheet::today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
  return Date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
              day{static_cast<unsigned>(local.tm_mday)}};
}

std::string DatePickerSheet::isoText(const Date& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

void DatePickerSheet::setDate(Date date) {
  date_ = clampDay(date);
  showDate();
}

void DatePickerSheet::step(Column column, int by) {
  Date next = date_;
  switch (column) {
    // May give 29 February in a year without one; setDate makes it the 28th.
    case Year: next = Date{date_.year() + years{by}, date_.month(), date_.day()}; break;
    case Month: {
      // The month arithmetic carries into the year: December 2024 plus one is January 2025. The
      // day is put back afterwards, so 31 January plus one month is clamped to the end of
      // February.
      const year_month moved = year_month{date_.year(), date_.month()} + months{by};
      next = Date{moved.year(), moved.month(), date_.day()};
      break;
    }
    // Goes through a count of days, so 31 December plus one is 1 January of the next year.
    case Day: next = year_month_day{sys_days{date_} + days{by}}; break;
  }
  setDate(next);
}

void DatePickerSheet::buildPicker() {
  const Rect area = pickerArea();
  const double columnWidth = area.width() / 3;
  // Needs a shared owner, which make() provides. The buttons belong to the sheet, so a strong
  // pointer in their actions would keep it alive for good.
  std::weak_ptr<View> weak = shared_from_this();
  for (int column = Year; column <= Day; ++column) {
    const double x = area.minX() + column * columnWidth;
    const auto stepper = [weak, column](int by) {
      return [weak, column, by] {
        if (auto sheet = std::static_pointer_cast<DatePickerSheet>(weak.lock())) sheet->step(Column(column), by);
      };
    };
    addTextButton("▲", Rect{x, area.minY() + 20, columnWidth, 50}, kUpTag + column, stepper(1));
    auto value = std::make_shared<Label>(Rect{x, area.minY() + 83, columnWidth, 50});
    value->setFont(Font::boldSystem(20));
    value->setTextAlignment(TextAlignment::Center);
    addSubview(value);
    values_[static_cast<std::size_t>(column)] = value;
    addTextButton("▼", Rect{x, area.minY() + 146, columnWidth, 50}, kDownTag + column, stepper(-1));
  }
  showDate();
}

void DatePickerSheet::showDate() {
  const std::string texts[] = {std::to_string(static_cast<int>(date_.year())) + "年",
                               std::to_string(static_cast<unsigned>(date_.month())) + "月",
                               std::to_string(static_cast<unsigned>(date_.day())) + "日"};
  for (int column = Year; column <= Day; ++column) {
    // The labels are null until buildPicker() has run, so an earlier setDate() just stores the
    // date.
    if (const auto& label = values_[static_cast<std::size_t>(column)]) label->setText(texts[column]);
  }
}

void DatePickerSheet::reportChoice() {
  if (onDone_) onDone_(date_);
}

}  // namespace ui
