#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "ui/PickerSheet.h"

namespace ui {

class Label;

// A calendar date picker in a sheet: year, month and day each in a column
// with a button above to step it up and one below to step it down (the day
// is kept within the month). "完成" reports the date shown.
class DatePickerSheet : public PickerSheet {
 public:
  using Date = std::chrono::year_month_day;
  enum Column { Year, Month, Day };
  // Tags of the step buttons: kUpTag + column, kDownTag + column.
  static constexpr int kUpTag = 9100;
  static constexpr int kDownTag = 9110;

  static std::shared_ptr<DatePickerSheet> make(std::string title, Date start,
                                               std::function<void(Date chosen)> onDone);

  const Date& date() const { return date_; }
  void setDate(Date date);
  void step(Column column, int by);

  std::string className() const override { return "DatePickerSheet"; }

  // Today in the machine's time zone.
  static Date today();
  // "yyyy-MM-dd".
  static std::string isoText(const Date& date);

 protected:
  DatePickerSheet(std::string title, Date start, std::function<void(Date)> onDone);
  void buildPicker() override;
  void reportChoice() override;

 private:
  void showDate();

  Date date_;
  std::function<void(Date)> onDone_;
  // The value label of each column, by Column.
  std::array<std::shared_ptr<Label>, 3> values_;
};

}  // namespace ui
