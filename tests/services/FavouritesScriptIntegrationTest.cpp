/*
 * Runs the built application with scripts of taps and expectations, then checks what it left
 * behind: exit code, screenshots, a dump of the view tree, the simulator's request log and the
 * key-value store. One test seeds favourites before the start, opens both and clears them; the
 * other pages through the article list and opens a web page from it. The store is written before
 * the run and opened again after it, so it shows what the application saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessAppRun.h"
#include "KeyValueStore.h"
#include "Value.h"

namespace {

namespace fs = std::filesystem;

// Every text of the dump that names an article ("第N篇 ..."), in order.
void collectArticleNames(const Json& node, std::vector<std::string>& names) {
  // Tests for the leading "第" alone, so any other text that starts with this character is
  // collected too. A node is taken before its children, which keeps the order of the dump.
  if (node.contains("text") && node["text"].is_string() && node["text"].get<std::string>().starts_with("第"))
    names.push_back(node["text"].get<std::string>());
  if (node.contains("children"))
    for (const auto& child : node["children"]) collectArticleNames(child, names);
}

std::vector<std::string> articleNames(const fs::path& dump) {
  std::ifstream in(dump);
  // Parses without exceptions: a missing or broken dump yields an empty list, and the caller's
  // expectation fails instead of the test being thrown out.
  const Json tree = Json::parse(in, nullptr, false);
  std::vector<std::string> names;
  if (!tree.is_discarded()) collectArticleNames(tree, names);
  return names;
}

// The built application, headless against bus-sim, with favourites of the
// simulated city in its store before it starts.
class FavouritesScriptIntegrationTest : public ::testing::Test {
 protected:
  // Must be called before app_.run(), since the application finds these entries in its data
  // folder. The route entry's RouteName, name and StationName make up the row text that the script
  // expects: "13路 开往东风路望江街口 文昌商城".
  void storeFavourites() {
    store::KeyValueStore store((app_.dataFolder() / store::KeyValueStore::kFileName).string());
    store.set("FavouriteRouteStation",
              Json::array({Json{{"name", "开往" + kSegmentName},
                                {"RouteID", "1001"},
                                {"RouteName", "13路"},
                                {"SegmentID", kSegmentID},
                                {"SegmentName", kSegmentName},
                                {"StationID", "10004"},
                                {"StationName", "文昌商城"}}}));
    store.set("FavouriteStation", Json::array({Json{{"name", "文昌商城站"}, {"StationID", "10004"}, {"StationName", "文昌商城"}}}));
  }
  // Matches a part anywhere in the logged target, so "PageIndex=1" would count a request for
  // "PageIndex=10" as well.
  std::size_t requestsFor(const std::string& part) {
    const auto lines = app_.sim().requestLogLines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&part](const std::string& target) { return target.find(part) != std::string::npos; }));
  }

  inline static const std::string kSegmentID = "50001";
  inline static const std::string kSegmentName = "东风路望江街口";
  HeadlessAppRun app_;
};

TEST_F(FavouritesScriptIntegrationTest, TheHomeEntryOpensTheFavouritesWhoseRowsOpenTheLineAndTheStation) {
  storeFavourites();
  // Both favourites share section 0, the route's row before the station's. Each "back" returns to
  // the list, so that the next row number refers to it again.
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "tap tag=106\n"
      "expect title=\"我的收藏\"\n"
      "expect text=\"13路 开往" + kSegmentName + " 文昌商城\"\n"
      "expect text=\"文昌商城站\"\n"
      "shot favourites.png\n"
      "row section=0 row=0\n"
      "wait 1\n"
      "expect title=\"13路\"\n"
      "back\n"
      "row section=0 row=1\n"
      "wait 1\n"
      "expect title=\"文昌商城\"\n"
      "back\n"
      "tap text=\"清空所有记录\"\n"
      "alert \"确定\"\n"
      "expect-not text=\"文昌商城站\"\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "favourites.png"));
  // At least one, not exactly one: the pages may ask more than once while they are open.
  EXPECT_GE(requestsFor("Query_ByRouteID/?RouteID=1001"), 1u);
  EXPECT_GE(requestsFor("Query_ByStationID/?StationID=10004"), 1u);

  // Opened afresh from the file after the run. Clearing must leave empty arrays under both keys,
  // not just an empty screen.
  store::KeyValueStore store((app_.dataFolder() / store::KeyValueStore::kFileName).string());
  EXPECT_EQ(store.get("FavouriteRouteStation"), Value(Json::array()));
  EXPECT_EQ(store.get("FavouriteStation"), Value(Json::array()));
}

TEST_F(FavouritesScriptIntegrationTest, TheArticleListPagesThroughTheServiceAndOpensTheWebPage) {
  const std::string listUrl = app_.sim().baseUrl() + "BusService/Query_ArticleList/";
  // Rows count from 0, so row 24 is the article named "第25篇". The first load and three pull-ups
  // would make four page requests if each sent one; the counts below allow pages 0, 1 and 2 once
  // each, so the last pull-up must send nothing.
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open CustomTableView requestUrl=\"" + listUrl + "\" tableViewCellType=3\n"
      "wait 1\n"
      "shot articles.png\n"
      "pull-up\n"
      "wait 1\n"
      "pull-up\n"
      "wait 1\n"
      "pull-up\n"
      "wait 1\n"
      "dump articles.json\n"
      "row section=0 row=24\n"
      "wait 2\n"
      "expect title=\"法律声明\"\n"
      "shot web-page.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "web-page.png"));
  const auto names = articleNames(app_.shots() / "articles.json");
  // The list shows the rows on screen: after the pull-ups, its end.
  EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& name) { return name.starts_with("第25篇 "); }));
  EXPECT_EQ(requestsFor("Query_ArticleList/?PageIndex=0"), 1u);
  EXPECT_EQ(requestsFor("Query_ArticleList/?PageIndex=1"), 1u);
  EXPECT_EQ(requestsFor("Query_ArticleList/?PageIndex=2"), 1u);
  EXPECT_EQ(requestsFor("PageIndex=3"), 0u) << "no page after the last";
  EXPECT_EQ(requestsFor("BusService/user_legalnotices"), 1u);
}

}  // namespace
