/*
 * Checks the searches put to the bus service by comparing their kind and whole URL, and the radius
 * that goes with them. The radius is read before and after its setting is stored, then as the
 * titles and values of the choices offered. Both tests start from a configuration that names the
 * server.
 */
#include <gtest/gtest.h>

#include <string>

#include "NearbyRadius.h"
#include "NearbyServiceSearch.h"
#include "PublicMethod.h"
#include "TestEnvironment.h"

namespace {

class NearbyServiceSearchTest : public HeadlessTest {
 protected:
  // Runs before each test body, so the server's address is in place by the time a search builds
  // its URL.
  NearbyServiceSearchTest() { useConfig(Json{{"SERVERURL", kServer}}); }
};

TEST_F(NearbyServiceSearchTest, EachKindAsksItsOperationAndKeepsItsKind) {
  struct Case {
    NearbyServiceSearch search;
    NearbySearchKind::Kind kind;
    std::string url;
  };
  // The seventh decimal is there to be rounded away: 32.0412345 reaches the URL as 32.041235,
  // while 118.78 is padded to 118.780000.
  const Coordinate2D centre{32.0412345, 118.78};
  const Case cases[] = {
      {NearbyServiceSearch::category(NearbySearchKind::kStations, centre, 500), NearbySearchKind::kStations,
       "http://bus.test/BusService/Query_NearbyStatInfo/?Longitude=118.780000&Latitude=32.041235&Range=500"},
      {NearbyServiceSearch::category(NearbySearchKind::kICPoints, centre, 100), NearbySearchKind::kICPoints,
       "http://bus.test/BusService/Query_NearbyICInfo/?Longitude=118.780000&Latitude=32.041235&Range=100"},
      {NearbyServiceSearch::category(NearbySearchKind::kBikePoints, centre, 2500), NearbySearchKind::kBikePoints,
       "http://bus.test/BusService/Query_NearbyHireCycleInfo/?Longitude=118.780000&Latitude=32.041235&Range=2500"},
      {NearbyServiceSearch::typed(NearbySearchKind::kICPoints, "IC卡充值点", centre), NearbySearchKind::kICPoints,
       "http://bus.test/BusService/Query_NearInfo/?pname=IC%E5%8D%A1%E5%85%85%E5%80%BC%E7%82%B9"
       "&Longitude=118.780000&Latitude=32.041235&Range=1000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.search.kind, c.kind) << c.url;
    EXPECT_EQ(c.search.url, c.url);
  }
}

TEST_F(NearbyServiceSearchTest, TheRadiusComesFromTheSettingAndTheSheetsChoices) {
  // Read before the test stores a value, so 1000 is the fallback; the stored value is text and
  // comes back as a number.
  EXPECT_EQ(NearbyRadius::fromSetting(), 1000);
  PublicMethod::setSetData("set_faiwei", Json("1500"));
  EXPECT_EQ(NearbyRadius::fromSetting(), 1500);
  EXPECT_EQ(NearbyRadius::buttonTitle(1500), "1500米  ");
  const auto titles = NearbyRadius::sheetTitles();
  ASSERT_EQ(titles.size(), 7u);
  EXPECT_EQ(titles.front(), "100米");
  EXPECT_EQ(titles.back(), "2500米");
  // Indexes count from 0 over the seven titles, so 2 is the third choice and 7 is one past the
  // last.
  EXPECT_EQ(NearbyRadius::choiceAt(2), 500);
  EXPECT_FALSE(NearbyRadius::choiceAt(7)) << "the cancel button";
  EXPECT_FALSE(NearbyRadius::choiceAt(-1));
}

}  // namespace
