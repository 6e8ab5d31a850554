#include <gtest/gtest.h>

#include <chrono>

#include "BeijingTime.h"
#include "NoVehicleNotice.h"

namespace {

constexpr int at(int hour, int minute) { return (hour * 60 + minute) * 60; }

TEST(NoVehicleNoticeTest, ServiceHasEndedOnlyWhenTheLineSaysSoOrItsLastDepartureHasPassed) {
  struct Case {
    const char* shiftInfo;
    bool lineEnded;
    int now;
    const char* text;
  };
  const char* ended = "当日运营已结束";
  const char* notYet = "暂无来车";
  const Case cases[] = {
      // The last bus has just passed in the morning of a line that runs until evening.
      {"首班06:00 末班21:49", false, at(8, 0), notYet},
      {"首班06:00 末班21:49", false, at(21, 49), notYet},
      {"首班06:00 末班21:49", false, at(21, 50), ended},
      {"首班06:00 末班21:49", false, at(5, 0), notYet},
      {"首班06:00 末班21:49", true, at(8, 0), ended},
      // A day that runs past midnight ends at its last departure after it.
      {"首班06:00 末班00:30", false, at(23, 50), notYet},
      {"首班06:00 末班00:30", false, at(0, 20), notYet},
      {"首班06:00 末班00:30", false, at(1, 0), ended},
      // Other ways of writing the two times.
      {"首班：6:10，末班：7:00", false, at(8, 0), ended},
      {"06:00-21:00", false, at(22, 0), ended},
      {"首班 06:00 末班 22:00", false, at(22, 1), ended},
      // A text that names no last departure never ends the service.
      {"首班 06:00", false, at(23, 59), notYet},
      {"首班 06:00 末班 7", false, at(23, 59), notYet},
      {"", false, at(23, 59), notYet},
      {"末班123:45 99:99 12:345", false, at(23, 59), notYet},
      {"", true, at(8, 0), ended},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shiftInfo) + " at " + std::to_string(c.now / 60) + (c.lineEnded ? " IsEnd" : ""));
    EXPECT_EQ(NoVehicleNotice::forRow(c.shiftInfo, c.lineEnded, c.now), c.text);
  }
}

TEST(NoVehicleNoticeTest, TheCitysClockIsBeijingTimeWhateverTheMachinesZone) {
  using namespace std::chrono;
  const system_clock::time_point midnightUtc{seconds{1'700'000'000 / 86400 * 86400}};
  EXPECT_EQ(BeijingTime::secondOfDay(midnightUtc), at(8, 0));
  EXPECT_EQ(BeijingTime::secondOfDay(midnightUtc + hours(16) + seconds(5)), 5);
  EXPECT_EQ(BeijingTime::secondOfDay(midnightUtc - seconds(1)), at(7, 59) + 59);
}

}  // namespace
