/*
 * Runs the built application from text scripts and then judges it from outside: by its exit code,
 * by the requests the simulated service logged, and by the key-value store it left in its data
 * folder. The scripts' own "expect" lines check what is on the screen, so a non-zero exit code
 * stops a test before logs and store are read. The list test runs the application twice on the
 * same data, the second time with the service's reply changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessAppRun.h"
#include "KeyValueStore.h"
#include "protocol/QueryParameters.h"
#include "RecordFields.h"
#include "Value.h"

namespace {

namespace fs = std::filesystem;

// Counts requests, not occurrences: a target holding the part twice counts once. The match is a
// plain substring, so "Index=1" would also find "Index=10"; the scripts here do not page that far.
std::size_t requestsContaining(const std::vector<std::string>& requests, const std::string& part) {
  return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [&](const std::string& target) {
    return target.find(part) != std::string::npos;
  }));
}

// The built application, headless against bus-sim: the lost-and-found list
// from the home page's entry, paged to its end, then shown from its kept
// first page when the service answers garbage; and a charter request typed
// into the form and sent.
class LostFoundCharterScriptIntegrationTest : public ::testing::Test {
 protected:
  // The store is opened afresh from its file at each call, so this reads what the finished run has
  // written. The value is empty when no first page was kept.
  Value storedFirstPage() {
    store::KeyValueStore store((app_.dataFolder() / store::KeyValueStore::kFileName).string());
    return store.get("infoListPage_array_1");
  }

  // One object serves both runs of a test, which is how the page kept by the first is there for
  // the second. GoogleTest builds a new fixture for each test, so the two tests do not share it.
  HeadlessAppRun app_;
};

TEST_F(LostFoundCharterScriptIntegrationTest, TheListPagesToItsEndAndFallsBackOnItsKeptFirstPage) {
  const HeadlessAppRun::Result online = app_.run(
      "wait 3\n"
      "tap tag=107\n"
      "wait 1\n"
      "expect title=\"失物招领\"\n"
      "shot lost-list.png\n"
      // Pages 2 to 4; the fourth brings nothing, so a fifth pull asks nothing.
      "pull-up\n"
      "wait 1\n"
      "pull-up\n"
      "wait 1\n"
      "pull-up\n"
      "wait 1\n"
      "pull-up\n"
      "wait 1\n"
      "row section=0 row=0\n"
      "wait 1\n"
      "expect title=\"失物详情\"\n"
      "shot lost-detail.png\n");
  ASSERT_EQ(online.exitCode, 0) << online.out << online.err;
  const auto requests = app_.sim().requestLogLines();
  for (const char* page : {"Index=1", "Index=2", "Index=3", "Index=4"}) {
    // Exactly one request a page: a repeated pull must not ask for the same page again.
    EXPECT_EQ(requestsContaining(requests, std::string("Query_LostGoods/?") + page), 1u) << page;
  }
  EXPECT_EQ(requestsContaining(requests, "Query_LostGoods/?Index=5"), 0u);

  const Value kept = storedFirstPage();
  ASSERT_TRUE(kept && kept->is_string());
  // The page is kept as JSON text inside a string. Parsing without exceptions turns bad text into
  // a discarded value, which the array check below catches.
  const Json firstPage = Json::parse(kept->get<std::string>(), nullptr, false);
  ASSERT_TRUE(firstPage.is_array() && !firstPage.empty());
  const std::string firstGoods = RecordFields::text(firstPage[0], "GoodsName");

  // Set between the runs, so the first fills the store from real replies and the second finds only
  // garbage.
  app_.fixReply("Query_LostGoods", "<html>busy</html>");
  // The toast is expected before the wait. The goods name then has to come from the kept page,
  // since this run receives no list.
  const HeadlessAppRun::Result offline = app_.run(
      "wait 3\n"
      "tap tag=107\n"
      "expect toast=\"网络连接不畅\"\n"
      "wait 1\n"
      "expect text=\"物品：" + firstGoods + "\"\n"
      "shot lost-offline.png\n");
  ASSERT_EQ(offline.exitCode, 0) << offline.out << offline.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "lost-offline.png"));
  EXPECT_EQ(storedFirstPage(), kept) << "a garbage reply never replaces the kept page";
}

TEST_F(LostFoundCharterScriptIntegrationTest, ACharterRequestReachesTheServiceWithEveryValueEscaped) {
  // The typed values carry the characters that would break a query if sent raw: & # ? = / + and
  // blanks.
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "tap tag=109\n"
      "wait 2\n"
      "expect title=\"定制班车\"\n"
      "shot charter.png\n"
      "tap tag=11\n"
      "wait 1\n"
      "expect title=\"提交班车需求\"\n"
      "type tag=200 \"市一中&高二(3)班\"\n"
      "type tag=202 \"北站 东广场#2\"\n"
      "type tag=203 \"南站/出口?A=1\"\n"
      "type tag=204 \"45\"\n"
      "type tag=206 \"王老师\"\n"
      "type tag=207 \"+86 13800000000\"\n"
      "shot charter-form.png\n"
      "tap tag=300\n"
      "expect toast=\"提交成功！\"\n"
      "wait 1\n"
      "expect title=\"定制班车\"\n"
      "tap tag=12\n"
      "wait 1\n"
      "expect title=\"业务简介\"\n"
      "shot charter-document.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

  const auto requests = app_.sim().requestLogLines();
  std::vector<std::string> submissions;
  for (const std::string& target : requests) {
    if (target.find("Submit_BusContracts") != std::string::npos) submissions.push_back(target);
  }
  ASSERT_EQ(submissions.size(), 1u);
  const std::string& target = submissions[0];
  // Cut at the first question mark; the one typed into the Finishline value has to stay inside the
  // query.
  const std::string query = target.substr(target.find('?') + 1);
  // Eight parameters need seven separators. The & typed into Applydept would make eight if it were
  // not escaped.
  EXPECT_EQ(std::count(query.begin(), query.end(), '&'), 7) << "only the separators: " << target;
  // A raw blank would split the request line, and a raw # would start a fragment and cut off what
  // follows.
  EXPECT_EQ(query.find_first_of(" #"), std::string::npos) << target;
  const auto values = bussim::QueryParameters::parse(query);
  EXPECT_EQ(values.value("Applydept"), "市一中&高二(3)班");
  EXPECT_EQ(values.value("Startline"), "北站 东广场#2");
  EXPECT_EQ(values.value("Finishline"), "南站/出口?A=1");
  EXPECT_EQ(values.value("People"), "45");
  EXPECT_EQ(values.value("Contact"), "王老师");
  // In a form-encoded query a bare plus stands for a blank, so the leading plus is the telling
  // character here.
  EXPECT_EQ(values.value("Contphone"), "+86 13800000000");
  // The script types neither of these two; the form has to supply them itself.
  EXPECT_FALSE(values.value("Bustype").empty());
  EXPECT_EQ(values.value("Useingtime").size(), 10u);
  EXPECT_EQ(requestsContaining(requests, "Query_GetBusContractDoc/?Docname=profile"), 1u);
  EXPECT_EQ(requestsContaining(requests, "/doc/profile.html"), 1u);
}

}  // namespace
