#include <gtest/gtest.h>

#include <string>

#include "RoadWayPlanRecord.h"

namespace {

// The names of a saved plan's two ends, which the detail pager shows, read as
// texts whatever the store kept.
TEST(RoadWayPlanRecordTest, TheNamesOfTheEndsReadAsTexts) {
  struct Case {
    const char* name;
    Json stored;
    std::string begin;
    std::string over;
  };
  const Case cases[] = {
      {"texts", Json{{"beginPointName", "鼓楼"}, {"overPointName", "新街口"}}, "鼓楼", "新街口"},
      {"a number and a null", Json{{"beginPointName", 12}, {"overPointName", nullptr}}, "12", ""},
      {"missing", Json{{"detail", "1路"}}, "", ""},
      {"no record", Json::array({"鼓楼"}), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto plan = RoadWayPlanRecord::named("上班", c.stored);
    EXPECT_EQ(plan.name(), "上班");
    EXPECT_EQ(plan.beginPointName(), c.begin);
    EXPECT_EQ(plan.overPointName(), c.over);
  }
}

}  // namespace
