/*
 * Checks how a timetable reply turns into table rows and into share text. Reply literals pass
 * through TimetableRecord::from and then go either to RouteScheduleRows, whose rows are compared
 * with expected pairs of cells, or to RouteScheduleShareText::compose, whose whole string is
 * compared. The small builders ahead of the tests make the departure lists and the cells, so a
 * table entry spells out little more than what sets its case apart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RouteScheduleRows.h"
#include "RouteScheduleShareText.h"

namespace {

using Row = RouteScheduleRows::Row;
using Departure = RouteScheduleRows::Departure;

// Starts from Json::array() so that no times would give an empty array rather than null; the share
// text tells the two apart.
Json departures(std::vector<std::string> times) {
  Json list = Json::array();
  for (const auto& time : times) list.push_back({{"SendTime", time}});
  return list;
}

// Whole hours without a leading zero: timesFrom(6, 3) gives 6:00, 7:00, 8:00. Hours do not wrap at
// midnight, so the last one, hour + count - 1, has to stay within 23.
std::vector<std::string> timesFrom(int hour, int count) {
  std::vector<std::string> times;
  for (int index = 0; index < count; ++index) times.push_back(std::to_string(hour + index) + ":00");
  return times;
}

// Relies on row() holding a value for each index below count(), since the result is dereferenced
// unchecked.
std::vector<Row> rowsOf(const RouteScheduleRows& rows) {
  std::vector<Row> all;
  for (int index = 0; index < rows.count(); ++index) all.push_back(*rows.row(index));
  return all;
}

// Gives an optional so that it can stand beside std::nullopt in a Row. The number is the
// departure's place in its own direction, counted from 1, not the row's index.
std::optional<Departure> at(int number, const std::string& time) { return Departure{number, time}; }

// The header and the rows follow one rule: two directions when the reply
// describes a down direction or lists down departures, so that every
// departure the reply holds is shown.
TEST(RouteScheduleRowsTest, OneOrTwoDirectionsLaidOutInRows) {
  struct Case {
    const char* name;
    Json reply;
    // Decides what a row's two cells mean: with one direction they are consecutive departures,
    // with two the left is up and the right is down.
    bool twoDirections;
    std::vector<Row> rows;
  };
  const Json up5 = departures(timesFrom(6, 5));
  const Json up3 = departures(timesFrom(6, 3));
  const Json down5 = departures(timesFrom(16, 5));
  // Expected by two cases that differ only in whether the down direction has a description. The
  // longer list sets the row count, here five, and the up cells are empty once its three
  // departures run out.
  const std::vector<Row> up3Down5 = {{at(1, "6:00"), at(1, "16:00")},
                                     {at(2, "7:00"), at(2, "17:00")},
                                     {at(3, "8:00"), at(3, "18:00")},
                                     {std::nullopt, at(4, "19:00")},
                                     {std::nullopt, at(5, "20:00")}};
  // With one direction the row count is half the departures rounded up: five fill three rows, the
  // last with an empty right cell. With two, up departures keep the left column even when the down
  // list is empty or null.
  const std::vector<Case> cases = {
      {"five up departures, no down direction",
       {{"SegmomentUpDescript", "环线"}, {"SegupmList", up5}},
       false,
       {{at(1, "6:00"), at(2, "7:00")}, {at(3, "8:00"), at(4, "9:00")}, {at(5, "10:00"), std::nullopt}}},
      {"three up and five down",
       {{"SegupmList", up3}, {"SegmomentDownDescript", "开往火车站"}, {"SegdownmList", down5}},
       true,
       up3Down5},
      {"down list and description the JSON null",
       {{"SegupmList", up3}, {"SegmomentDownDescript", nullptr}, {"SegdownmList", nullptr}},
       false,
       {{at(1, "6:00"), at(2, "7:00")}, {at(3, "8:00"), std::nullopt}}},
      {"a down description over no down departures",
       {{"SegupmList", up3}, {"SegmomentDownDescript", "开往火车站"}, {"SegdownmList", Json::array()}},
       true,
       {{at(1, "6:00"), std::nullopt}, {at(2, "7:00"), std::nullopt}, {at(3, "8:00"), std::nullopt}}},
      {"a down description, the down list null",
       {{"SegupmList", departures({"6:00"})}, {"SegmomentDownDescript", "开往火车站"}, {"SegdownmList", nullptr}},
       true,
       {{at(1, "6:00"), std::nullopt}}},
      {"down departures without a down description",
       {{"SegupmList", up3}, {"SegmomentDownDescript", nullptr}, {"SegdownmList", down5}},
       true,
       up3Down5},
      {"down departures and no down description at all",
       {{"SegupmList", nullptr}, {"SegdownmList", departures({"16:00"})}},
       true,
       {{std::nullopt, at(1, "16:00")}}},
      {"no up departures under two directions",
       {{"SegupmList", nullptr}, {"SegmomentDownDescript", "开往火车站"}, {"SegdownmList", departures({"16:00"})}},
       true,
       {{std::nullopt, at(1, "16:00")}}},
      {"an empty reply", Json::object(), false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RouteScheduleRows rows(TimetableRecord::from(c.reply));
    EXPECT_EQ(rows.twoDirections(), c.twoDirections);
    EXPECT_EQ(rowsOf(rows), c.rows);
    // The first index past the end and a negative one both give no row. For the empty reply
    // count() is 0, so this asks for row(0).
    EXPECT_EQ(rows.row(rows.count()), std::nullopt);
    EXPECT_EQ(rows.row(-1), std::nullopt);
  }
}

// A direction is written when its list is an array, even an empty one; a description alone is not
// enough, as the last case shows. Times are joined by "-" and closed by "。", so an empty list
// leaves just the "。" under its description.
TEST(RouteScheduleRowsTest, TheShareTextListsEachDirectionThatHasAList) {
  struct Case {
    const char* name;
    Json reply;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"one direction",
       {{"SegmomentUpDescript", "环线"}, {"SegupmList", departures({"06:00", "06:30"})}, {"SegdownmList", nullptr}},
       "12路 线路时刻表：\r\n环线\r\n06:00-06:30。"},
      {"two directions",
       {{"SegmomentUpDescript", "开往鼓楼"},
        {"SegupmList", departures({"06:00"})},
        {"SegmomentDownDescript", "开往火车站"},
        {"SegdownmList", departures({"07:00", "07:20", "07:40"})}},
       "12路 线路时刻表：\r\n开往鼓楼\r\n06:00。\r\n开往火车站\r\n07:00-07:20-07:40。"},
      {"empty lists still name their direction",
       {{"SegmomentUpDescript", "开往鼓楼"},
        {"SegupmList", Json::array()},
        {"SegmomentDownDescript", "开往火车站"},
        {"SegdownmList", Json::array()}},
       "12路 线路时刻表：\r\n开往鼓楼\r\n。\r\n开往火车站\r\n。"},
      {"no lists", {{"SegmomentUpDescript", "开往鼓楼"}, {"SegupmList", nullptr}}, "12路 线路时刻表："},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RouteScheduleShareText::compose("12路", TimetableRecord::from(c.reply)), c.text);
  }
}

}  // namespace
