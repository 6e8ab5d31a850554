#include <gtest/gtest.h>

#include <optional>

#include "NearbyEntryTexts.h"

namespace {

// The one entry a list of the kind holding only this entry reads as, if any.
std::optional<NearbyEntry> entryOf(const Json& entry, int kind) {
  auto entries = NearbyEntry::listFrom(Json::array({entry}), kind);
  if (entries.empty()) return std::nullopt;
  return entries.front();
}

// What the nearby map's point panel shows for an entry chosen on the list:
// a station's memo (nothing when the record has none), else the address.
// An entry that is no record of the kind is no entry at all.
TEST(NearbyEntryTextsTest, PointPanelTextsByKind) {
  struct Case {
    int kind;
    Json entry;
    std::optional<NearbyEntryTexts::Lines> lines;
  };
  const Case cases[] = {
      {0, {{"StationName", "鼓楼"}, {"StationMemo", "北京东路口"}}, NearbyEntryTexts::Lines{"鼓楼", "北京东路口"}},
      {0, {{"StationName", "鼓楼"}, {"StationMemo", nullptr}}, NearbyEntryTexts::Lines{"鼓楼", "暂无简介"}},
      {0, {{"StationName", "鼓楼"}, {"StationMemo", ""}}, NearbyEntryTexts::Lines{"鼓楼", ""}},
      {0, {{"StationName", "鼓楼"}}, NearbyEntryTexts::Lines{"鼓楼", ""}},
      {1, {{"ICPosName", "网点"}, {"Address", "中山路1号"}}, NearbyEntryTexts::Lines{"网点", "地址：中山路1号"}},
      {1, {{"ICPosName", "网点"}, {"Address", nullptr}}, NearbyEntryTexts::Lines{"网点", "暂无简介"}},
      {1, {{"ICPosName", "网点"}}, NearbyEntryTexts::Lines{"网点", "暂无简介"}},
      {2,
       {{"HireCycleName", "租车点"}, {"HireCycleMemo", "24小时"}, {"Address", "中山路2号"}},
       NearbyEntryTexts::Lines{"租车点", "地址：中山路2号"}},
      {2, {{"HireCycleName", "租车点"}, {"Address", nullptr}}, NearbyEntryTexts::Lines{"租车点", "暂无简介"}},
      {3, {{"StationName", "鼓楼"}}, std::nullopt},
      {0, Json("not an entry"), std::nullopt},
      {0, Json::object(), std::nullopt},
      {0, {{"StationName", nullptr}, {"StationMemo", "北口"}}, std::nullopt},
      {1, {{"StationName", "鼓楼"}}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto entry = entryOf(c.entry, c.kind);
    ASSERT_EQ(entry.has_value(), c.lines.has_value()) << c.kind << ' ' << c.entry.dump();
    if (entry) EXPECT_EQ(NearbyEntryTexts::pointPanel(*entry), *c.lines) << c.kind << ' ' << c.entry.dump();
  }
}

TEST(NearbyEntryTextsTest, PositionIsReadFromTheKindsOwnKey) {
  const Json entry{{"StationName", "鼓楼"},
                   {"ICPosName", "网点"},
                   {"HireCycleName", "租车点"},
                   {"StationPostion", {{"Longitude", "118.78"}, {"Latitude", "32.04"}}},
                   {"ICPosition", {{"Longitude", 118.79}, {"Latitude", 32.05}}},
                   {"HireCyclePosition", {{"Longitude", "x"}, {"Latitude", nullptr}}}};
  EXPECT_DOUBLE_EQ(NearbyEntryTexts::position(*entryOf(entry, 0)).Longitude, 118.78);
  EXPECT_DOUBLE_EQ(NearbyEntryTexts::position(*entryOf(entry, 0)).Latitude, 32.04);
  EXPECT_DOUBLE_EQ(NearbyEntryTexts::position(*entryOf(entry, 1)).Latitude, 32.05);
  EXPECT_EQ(NearbyEntryTexts::position(*entryOf(entry, 2)).Longitude, 0) << "unreadable reads as 0";
}

}  // namespace
