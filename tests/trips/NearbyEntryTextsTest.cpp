#include <gtest/gtest.h>

#include "NearbyEntryTexts.h"

namespace {

// What the nearby map's point panel shows for an entry chosen on the list:
// a station's memo (nothing when the record has none), else the address.
TEST(NearbyEntryTextsTest, PointPanelTextsByKind) {
  struct Case {
    int kind;
    Json entry;
    NearbyEntryTexts::Lines lines;
  };
  const Case cases[] = {
      {0, {{"StationName", "鼓楼"}, {"StationMemo", "北京东路口"}}, {"鼓楼", "北京东路口"}},
      {0, {{"StationName", "鼓楼"}, {"StationMemo", nullptr}}, {"鼓楼", "暂无简介"}},
      {0, {{"StationName", "鼓楼"}, {"StationMemo", ""}}, {"鼓楼", ""}},
      {0, {{"StationName", "鼓楼"}}, {"鼓楼", ""}},
      {1, {{"ICPosName", "网点"}, {"Address", "中山路1号"}}, {"网点", "地址：中山路1号"}},
      {1, {{"ICPosName", "网点"}, {"Address", nullptr}}, {"网点", "暂无简介"}},
      {1, {{"ICPosName", "网点"}}, {"网点", "暂无简介"}},
      {2,
       {{"HireCycleName", "租车点"}, {"HireCycleMemo", "24小时"}, {"Address", "中山路2号"}},
       {"租车点", "地址：中山路2号"}},
      {2, {{"HireCycleName", "租车点"}, {"Address", nullptr}}, {"租车点", "暂无简介"}},
      {3, {{"StationName", "鼓楼"}}, {"", ""}},
      {0, Json("not an entry"), {"", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearbyEntryTexts::pointPanel(c.entry, c.kind), c.lines) << c.kind << ' ' << c.entry.dump();
  }
}

TEST(NearbyEntryTextsTest, PositionIsReadFromTheKindsOwnKey) {
  const Json entry{{"StationPostion", {{"Longitude", "118.78"}, {"Latitude", "32.04"}}},
                   {"ICPosition", {{"Longitude", 118.79}, {"Latitude", 32.05}}},
                   {"HireCyclePosition", {{"Longitude", "x"}, {"Latitude", nullptr}}}};
  EXPECT_DOUBLE_EQ(NearbyEntryTexts::position(entry, 0).Longitude, 118.78);
  EXPECT_DOUBLE_EQ(NearbyEntryTexts::position(entry, 0).Latitude, 32.04);
  EXPECT_DOUBLE_EQ(NearbyEntryTexts::position(entry, 1).Latitude, 32.05);
  EXPECT_EQ(NearbyEntryTexts::position(entry, 2).Longitude, 0) << "unreadable reads as 0";
  EXPECT_EQ(NearbyEntryTexts::position(entry, 7).Latitude, 0);
}

}  // namespace
