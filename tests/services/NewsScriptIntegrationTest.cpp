#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessAppRun.h"
#include "KeyValueStore.h"
#include "RecordFields.h"
#include "Value.h"

namespace {

namespace fs = std::filesystem;

Json readDump(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in, nullptr, false);
}

// Every node of the dumped tree that matches, depth-first.
void collect(const Json& node, const std::function<bool(const Json&)>& matches, std::vector<Json>& found) {
  if (!node.is_object()) return;
  if (matches(node)) found.push_back(node);
  if (node.contains("children"))
    for (const auto& child : node["children"]) collect(child, matches, found);
}

std::vector<Json> nodesWhere(const Json& tree, const std::function<bool(const Json&)>& matches) {
  std::vector<Json> found;
  collect(tree, matches, found);
  return found;
}

// The row of the news list whose title line reads the title.
Json rowTitled(const Json& tree, const std::string& title) {
  for (const Json& cell : nodesWhere(tree, [](const Json& n) { return n.value("class", "") == "ZiXunCell"; })) {
    for (const Json& child : cell.value("children", Json::array())) {
      if (child.value("text", "") == title) return cell;
    }
  }
  return nullptr;
}

std::size_t requestsContaining(const std::vector<std::string>& requests, const std::string& part) {
  return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [&](const std::string& target) {
    return target.find(part) != std::string::npos;
  }));
}

// The built application, headless against bus-sim: the news from the home
// page's entry through its pages to one item opened, kept and read; the
// ticker's item; and the notices of a station and of a line.
class NewsScriptIntegrationTest : public ::testing::Test {
 protected:
  HeadlessAppRun app_;
};

TEST_F(NewsScriptIntegrationTest, TheNewsEntryListsPagesOpensAnItemKeepsItAndMarksItRead) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "tap tag=105\n"
      "wait 1\n"
      "expect title=\"资讯消息\"\n"
      "pull-down\n"
      "wait 1\n"
      // Pages 2 to 5; the fifth comes back empty, so a sixth pull asks nothing.
      "pull-up\n"
      "wait 1\n"
      "pull-up\n"
      "wait 1\n"
      "pull-up\n"
      "wait 1\n"
      "pull-up\n"
      "wait 1\n"
      "pull-up\n"
      "wait 1\n"
      "shot news-list.png\n"
      "row section=0 row=0\n"
      "wait 2\n"
      "expect title=\"资讯消息\"\n"
      "shot news-detail.png\n"
      // The popup menu's start button, then its star (the third item).
      "tap point=50,518\n"
      "wait 0.5\n"
      "tap point=200,518\n"
      "expect toast=\"收藏成功\"\n"
      "back\n"
      "wait 1\n"
      "dump news-back.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "news-detail.png"));

  const auto requests = app_.sim().requestLogLines();
  for (const char* page : {"Index=2", "Index=3", "Index=4", "Index=5"}) {
    EXPECT_EQ(requestsContaining(requests, std::string("Query_ByNewInfoPartNP/?") + page), 1u) << page;
  }
  EXPECT_EQ(requestsContaining(requests, "Query_ByNewInfoPartNP/?Index=6"), 0u);

  store::KeyValueStore store((app_.dataFolder() / store::KeyValueStore::kFileName).string());
  const Value favourites = store.get("FavouriteNews");
  ASSERT_TRUE(favourites && favourites->is_array() && favourites->size() == 1u);
  const Json& kept = (*favourites)[0];
  EXPECT_EQ(RecordFields::text(kept, "ID"), "501") << "the newest news item, kept as the service sent it";
  const Value read = store.get("ReadNews");
  ASSERT_TRUE(read && read->is_object());
  EXPECT_EQ(read->value("501", ""), "1");

  // Back in the list, the item's row has lost its marker and shows its date at the left.
  const Json row = rowTitled(readDump(app_.shots() / "news-back.json"), RecordFields::text(kept, "Title"));
  ASSERT_TRUE(row.is_object());
  const auto marker = nodesWhere(row, [](const Json& n) {
    return n.value("class", "") == "ImageView" && n["frame"][2] == 27 && n["frame"][3] == 13;
  });
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_TRUE(marker[0].value("hidden", false));
  const auto date = nodesWhere(row, [&](const Json& n) {
    return n.value("text", "") == RecordFields::text(kept, "RealeaseTime").substr(0, 10);
  });
  ASSERT_EQ(date.size(), 1u);
  EXPECT_EQ(date[0]["frame"][0], 10);
}

TEST_F(NewsScriptIntegrationTest, TheTickerOpensItsItemAndTheStationAndLinePagesOpenTheirNotices) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "tap tag=105\n"
      "wait 1\n"
      // The ticker along the list's bottom edge.
      "tap point=100,548\n"
      "wait 1\n"
      "expect title=\"资讯消息\"\n"
      "dump ticker.json\n"
      "back\n"
      "back\n"
      "open EveryBusInZhanDianPage StationID=\"10001\"\n"
      "wait 1\n"
      // The station's menu: its first item is the notices.
      "tap point=50,518\n"
      "wait 0.5\n"
      "tap point=50,368\n"
      "wait 1\n"
      "expect title=\"资讯消息\"\n"
      "expect text=\"西和平公园站点临时迁移公告\"\n"
      "back\n"
      "back\n"
      "open EachBusListPage RouteID=\"1001\" title=\"13路\"\n"
      "wait 2\n"
      // The line's menu: its second item is the notices.
      "tap point=50,518\n"
      "wait 0.5\n"
      "tap point=96,375\n"
      "wait 1\n"
      "expect title=\"线路公告\"\n"
      "expect text=\"13路线路调整公告\"\n"
      "row section=0 row=0\n"
      "wait 1\n"
      "expect text=\"13路线路调整公告\"\n"
      "dump line-notice.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

  const Json ticker = readDump(app_.shots() / "ticker.json");
  EXPECT_EQ(nodesWhere(ticker, [](const Json& n) { return n.value("class", "") == "NewsSwipePager"; }).size(), 1u);
  const auto titles = nodesWhere(ticker, [](const Json& n) { return n.value("tag", 0) == 1111; });
  ASSERT_EQ(titles.size(), 1u) << "the ticker's item alone";
  EXPECT_FALSE(titles[0].value("text", "").empty());

  const auto requests = app_.sim().requestLogLines();
  EXPECT_EQ(requestsContaining(requests, "Query_NewInfoNP/?RouteID=&StationID=10001"), 1u);
  EXPECT_EQ(requestsContaining(requests, "Query_NewInfoNP/?RouteID=1001&StationID="), 1u);
}

}  // namespace
