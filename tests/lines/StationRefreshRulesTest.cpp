#include <gtest/gtest.h>

#include "PublicMethod.h"
#include "RealtimeRefreshInterval.h"
#include "StationSections.h"
#include "TestEnvironment.h"

namespace {

class StationRefreshRulesTest : public HeadlessTest {};

TEST_F(StationRefreshRulesTest, TheRefreshIntervalIsTheSettingInWholeSecondsNeverBelowOne) {
  struct Case {
    Value setting;
    int seconds;
  };
  const Case cases[] = {{std::nullopt, 10}, {Json(5), 5},       {Json("15"), 15},  {Json(30.0), 30},
                        {Json(0), 10},      {Json(-3), 10},     {Json("abc"), 10}, {Json(nullptr), 10},
                        {Json(1e12), 10},   {Json::array(), 10}};
  for (const Case& c : cases) {
    if (c.setting)
      PublicMethod::setSetData("RefreshInterval", c.setting);
    else
      PublicMethod::removeObjectForKey("RefreshInterval");
    EXPECT_EQ(RealtimeRefreshInterval::seconds(), c.seconds) << (c.setting ? c.setting->dump() : "unset");
  }
}

TEST(StationSectionsTest, ARefreshTagNamesASectionOnlyWhenItIsAWholeNumber) {
  EXPECT_EQ(StationSections::sectionOfTag("1"), 1);
  EXPECT_EQ(StationSections::sectionOfTag("12"), 12);
  for (const char* tag : {"", " 1", "1 ", "1a", "x", "99999999999999999999"}) {
    EXPECT_EQ(StationSections::sectionOfTag(tag), std::nullopt) << tag;
  }
}

TEST(StationSectionsTest, TheShareTextOfAStationWithoutLinesStillCloses) {
  EXPECT_EQ(StationSections::shareText("鼓楼", {}), "鼓楼属于以下线路：。");
}

}  // namespace
