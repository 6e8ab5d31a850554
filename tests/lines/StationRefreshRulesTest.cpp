/*
 * Checks how the stored refresh setting becomes a number of seconds, and how the records of a
 * station reply become sections and share text. The interval test goes through stored data and so
 * runs on the headless fixture; the section tests work on values in memory.
 */
#include <gtest/gtest.h>

#include "PublicMethod.h"
#include "RealtimeRefreshInterval.h"
#include "StationSections.h"
#include "TestEnvironment.h"

namespace {

class StationRefreshRulesTest : public HeadlessTest {};

// Whole numbers, numeric strings and 30.0 are taken as they are. Anything unusable falls back to
// 10 instead of being clamped: -3 gives 10, not 1, and so does 1e12, which is too large for an
// int.
TEST_F(StationRefreshRulesTest, TheRefreshIntervalIsTheSettingInWholeSecondsNeverBelowOne) {
  struct Case {
    Value setting;
    int seconds;
  };
  const Case cases[] = {{std::nullopt, 10}, {Json(5), 5},       {Json("15"), 15},  {Json(30.0), 30},
                        {Json(0), 10},      {Json(-3), 10},     {Json("abc"), 10}, {Json(nullptr), 10},
                        {Json(1e12), 10},   {Json::array(), 10}};
  for (const Case& c : cases) {
    // An unset case has to remove the key, since a stored JSON null is a case of its own.
    if (c.setting)
      PublicMethod::setSetData("RefreshInterval", c.setting);
    else
      PublicMethod::removeObjectForKey("RefreshInterval");
    EXPECT_EQ(RealtimeRefreshInterval::seconds(), c.seconds) << (c.setting ? c.setting->dump() : "unset");
  }
}

// Only the reply's records become sections, each standing for its own
// line; the open one's row is answered from the same reply.
TEST(StationSectionsTest, SectionsStandForTheRecordsOfTheReply) {
  const Json first = {{"RouteID", "3"}, {"RouteName", "3路"}, {"EndStaInfo", "开往 北站"}, {"Extra", 1}};
  const Json second = {{"RouteID", 5}, {"RouteName", "5路"}, {"EndStaInfo", "开往 南站"}};
  const Json reply = Json::array({"text", {{"RouteName", "no id"}}, first, nullptr, second});
  // The open index counts sections, not reply elements. The string, the object without a RouteID
  // and the null are dropped, so 1 means 5路, which is element 4 of the reply.
  const auto sections = StationSections::build(StationRouteRecord::listFrom(reply), 1);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].record.RouteName, "3路");
  // The reply holds the number 5 here and the string "3" in the other record; both kinds of id are
  // accepted, and this one is read as text.
  EXPECT_EQ(sections[1].record.RouteID, "5");
  EXPECT_EQ(sections[1].m_strName, "开往 南站");
  EXPECT_EQ(sections[1].m_nID, 1);
  EXPECT_TRUE(sections[1].opened);
  EXPECT_FALSE(sections[0].opened);
  ASSERT_TRUE(sections[1].row.entry());
  EXPECT_EQ(sections[1].row.entry()->RouteName, "5路");
  EXPECT_TRUE(sections[0].row.waiting());
  // The reply is parsed anew, so the section finds its line by content and not by sharing an
  // object.
  const auto entry = StationSections::entryFor(sections[1], StationRouteRecord::listFrom(reply));
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->RouteName, "5路");
  EXPECT_TRUE(StationSections::build(StationRouteRecord::listFrom(Json::object()), 0).empty());
}

TEST(StationSectionsTest, TheShareTextOfAStationWithoutLinesStillCloses) {
  EXPECT_EQ(StationSections::shareText("鼓楼", {}), "鼓楼属于以下线路：。");
}

}  // namespace
