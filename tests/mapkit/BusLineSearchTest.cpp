/*
 * Checks the search for a bus line against scripted HTTP replies and a loop driven by hand, and
 * the readers that turn the map server's JSON into a line or a city map. A search test scripts a
 * reply for the exact URL, starts the search and advances the loop; the completion set in the
 * fixture then records the code and result for the test to check. The shared map store holds the
 * server address, so it is configured before a search can be sent. The last test hands broken
 * bodies straight to the readers, without a transport.
 */
#include "DemoCityMap.h"
#include "TestEnvironment.h"
#include "mapkit/BusLineSearch.h"
#include "mapkit/CityMap.h"
#include "mapkit/CityMapStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using mapkit::BusLineResult;
using mapkit::BusLineSearch;
using mapkit::SearchErrorCode;

constexpr const char* kMapServer = "http://map.test/";

class BusLineSearchTest : public HeadlessTest {
 protected:
  BusLineSearchTest() {
    mapkit::CityMapStore::shared().configure(kMapServer, "南京市");
    search.setCompletion([this](const BusLineResult& result, SearchErrorCode code) {
      answers.push_back(code);
      last = result;
    });
  }

  // The city is 南京市 in percent-encoded UTF-8. The uid goes in as given, so one with reserved
  // characters must be passed already escaped, "a&b" as "a%26b".
  std::string urlFor(const std::string& uid) const {
    return std::string(kMapServer) + "map/busline/?city=%E5%8D%97%E4%BA%AC%E5%B8%82&uid=" + uid;
  }

  BusLineSearch search;
  std::vector<SearchErrorCode> answers;
  BusLineResult last;
};

TEST_F(BusLineSearchTest, AnswersTheLinesStationsAndCourseOnTheLoop) {
  const bussim::Segment& line = demoMapLine();
  transport().reply(urlFor(line.mapId), demoBusLineBody(line.mapId));
  ASSERT_TRUE(search.busLineSearch("南京市", line.mapId));
  EXPECT_TRUE(answers.empty());  // never before the loop runs
  advance(0.1);
  ASSERT_EQ(answers, std::vector<SearchErrorCode>{SearchErrorCode::NoError});
  EXPECT_EQ(last.uid, line.mapId);
  ASSERT_EQ(last.stations.size(), line.stations.size());
  const bussim::Station& first = demoCity().stations[static_cast<std::size_t>(line.stations.front())];
  EXPECT_EQ(last.stations.front().title, first.name);
  EXPECT_NEAR(last.stations.front().coordinate.latitude, first.position.latitude, 1e-9);
  EXPECT_NEAR(last.stations.front().coordinate.longitude, first.position.longitude, 1e-9);
  // A step joins two neighbouring points, so a course of 5 points has 4 steps.
  EXPECT_EQ(last.steps.size() + 1, line.course.size());
}

TEST_F(BusLineSearchTest, EachWayOfFailingIsItsOwnErrorCode) {
  struct Case {
    const char* name;
    std::function<void(net::FakeTransport&, const std::string&)> script;
    SearchErrorCode code;
  };
  const std::vector<Case> cases = {
      {"unknown line", [](net::FakeTransport& t, const std::string& url) { t.reply(url, "{\"error\":\"no line\"}", 404); },
       SearchErrorCode::ResultNotFound},
      {"no connection", [](net::FakeTransport& t, const std::string& url) { t.fail(url); }, SearchErrorCode::NetworkError},
      {"server error", [](net::FakeTransport& t, const std::string& url) { t.reply(url, "<html>", 500); },
       SearchErrorCode::ServerError},
      {"garbage", [](net::FakeTransport& t, const std::string& url) { t.reply(url, "{\"uid\":\"x\",\"stations\":[{}]}"); },
       SearchErrorCode::ServerError},
  };
  // The same URL is scripted anew for each case, so the newest rule has to be the one that
  // answers. Clearing the answers first keeps the check to the one code of this search.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    c.script(transport(), urlFor("abc"));
    ASSERT_TRUE(search.busLineSearch("南京市", "abc"));
    advance(0.1);
    EXPECT_EQ(answers, std::vector<SearchErrorCode>{c.code});
    EXPECT_TRUE(last.stations.empty());
  }
}

TEST_F(BusLineSearchTest, ASearchThatCannotBeSentSaysSoAndAnOldOneIsReplaced) {
  EXPECT_FALSE(search.busLineSearch("", "abc"));
  EXPECT_FALSE(search.busLineSearch("南京市", ""));
  // An empty server address leaves nowhere to send to, so even good arguments are refused.
  mapkit::CityMapStore::shared().configure("", "南京市");
  EXPECT_FALSE(search.busLineSearch("南京市", "abc"));
  EXPECT_TRUE(transport().requestedUrls().empty());

  mapkit::CityMapStore::shared().configure(kMapServer, "南京市");
  // The first reply is due after one second, so the second search starts while it is pending.
  // Advancing two seconds passes that moment, and the single answer shows that the replaced search
  // stays silent.
  transport().replyAfter(urlFor("a%26b"), 1, "{\"uid\":\"a&b\",\"stations\":[],\"steps\":[]}");
  transport().reply(urlFor("second"), "{\"uid\":\"second\",\"stations\":[],\"steps\":[]}");
  ASSERT_TRUE(search.busLineSearch("南京市", "a&b"));
  ASSERT_TRUE(search.busLineSearch("南京市", "second"));
  advance(2);
  EXPECT_EQ(answers, std::vector<SearchErrorCode>{SearchErrorCode::NoError});
  EXPECT_EQ(last.uid, "second");
}

}  // namespace

namespace {

// Every parsing case of JSONTestSuite, the line cut short at every hundredth byte and
// the city at sixteen places: neither reader takes any of them for a map or a line.
TEST(MapReplyReadersTest, NoBrokenOrForeignBodyIsTakenForAMapOrALine) {
  std::vector<std::string> bodies;
  for (const auto& file :
       std::filesystem::directory_iterator(std::filesystem::path(BUSRIDER_TESTDATA_DIR) / "JSONTestSuite/test_parsing")) {
    bodies.push_back(readFile(file.path()));
  }
  const std::string line = demoBusLineBody(demoMapLine().mapId);
  // Cut 0 adds the empty body, and the loop ends before the full length, so the intact line is not
  // among the broken ones.
  for (std::size_t cut = 0; cut < line.size(); cut += 100) bodies.push_back(line.substr(0, cut));
  const std::size_t citySize = demoCityMapBody().size();
  // The body must have at least 16 bytes, or the step would be zero and the loop endless.
  for (std::size_t cut = 0; cut < citySize; cut += citySize / 16) bodies.push_back(demoCityMapBody().substr(0, cut));
  for (const std::string& body : bodies) {
    EXPECT_EQ(mapkit::CityMap::fromJson(body), nullptr) << body.substr(0, 80);
    EXPECT_FALSE(mapkit::BusLineResult::fromJson(body)) << body.substr(0, 80);
  }
  // The uncut bodies must still be read, otherwise readers that refuse everything would pass.
  EXPECT_NE(mapkit::CityMap::fromJson(demoCityMapBody()), nullptr);
  EXPECT_TRUE(mapkit::BusLineResult::fromJson(line));
}

}  // namespace
