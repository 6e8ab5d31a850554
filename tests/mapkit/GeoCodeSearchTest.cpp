/*
 * Checks the search for an address at a coordinate, against scripted replies and a loop driven by
 * hand. A test scripts the URL, calls reverseGeoCode() and advances the loop; the delegate then
 * records the error code and the result. The answer must not come inside the call, and a request
 * that was replaced, or whose delegate or search has gone, must stay silent.
 */
#include "TestEnvironment.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/GeoCodeSearch.h"
#include "mapkit/SearchErrorCode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using mapkit::GeoCodeSearch;
using mapkit::ReverseGeoCodeResult;
using mapkit::SearchErrorCode;

constexpr const char* kMapServer = "http://map.test/";
// The coordinate is sent with six decimals, latitude first. The script matches the whole URL, so
// another format would find no reply.
constexpr const char* kAnswerUrl = "http://map.test/map/reversegeocode/?lat=32.040000&lon=118.780000";
// Locations in the body are longitude first, the reverse of Coordinate2D. The location also
// differs slightly from the one asked for, which shows whether the result takes it from the reply
// or from the request.
constexpr const char* kAnswer = R"({"location": [118.7801, 32.0402], "address": "中山路12号",
  "addressDetail": {"street": "中山路", "streetNumber": "12号"},
  "poiList": [{"name": "鼓楼", "address": "中山路", "location": [118.781, 32.041]},
              {"name": "新街口", "address": "中山路", "location": [118.782, 32.043]}]})";

// Counts calls as well as keeping the last result: the length of errors tells how often the
// delegate was called.
class Answers : public mapkit::GeoCodeSearchDelegate {
 public:
  void onGetReverseGeoCodeResult(GeoCodeSearch&, const ReverseGeoCodeResult& result, int error) override {
    errors.push_back(error);
    last = result;
  }
  std::vector<int> errors;
  ReverseGeoCodeResult last;
};

class GeoCodeSearchTest : public HeadlessTest {
 protected:
  GeoCodeSearchTest() {
    mapkit::CityMapStore::shared().configure(kMapServer, "南京市");
    search.setDelegate(answers);
  }

  // Declared before the search, so it is destroyed after it.
  std::shared_ptr<Answers> answers = std::make_shared<Answers>();
  GeoCodeSearch search;
};

TEST_F(GeoCodeSearchTest, AnswersTheAddressAndPlacesNearbyOnTheLoop) {
  transport().reply(kAnswerUrl, kAnswer);
  ASSERT_TRUE(search.reverseGeoCode({32.04, 118.78}));
  EXPECT_TRUE(answers->errors.empty()) << "never inside the call";
  advance(0.1);
  ASSERT_EQ(answers->errors, std::vector<int>{0});
  const ReverseGeoCodeResult& result = answers->last;
  EXPECT_DOUBLE_EQ(result.location.latitude, 32.0402);
  EXPECT_DOUBLE_EQ(result.location.longitude, 118.7801);
  EXPECT_EQ(result.address, "中山路12号");
  EXPECT_EQ(result.addressDetail.streetName, "中山路");
  EXPECT_EQ(result.addressDetail.streetNumber, "12号");
  ASSERT_EQ(result.poiList.size(), 2u);
  EXPECT_EQ(result.poiList[0].name, "鼓楼");
  EXPECT_DOUBLE_EQ(result.poiList[1].pt.latitude, 32.043);
}

// A 404 means there is no address, while a body that cannot be read counts as a server error even
// with status 200. One bad entry in the list of places, such as a name that is a number, spoils
// the whole reply.
TEST_F(GeoCodeSearchTest, EveryReplyThatIsNoResultIsAnErrorCode) {
  const struct {
    const char* body;
    int status;
    bool fails;
    SearchErrorCode error;
  } cases[] = {
      {R"({"error": "no address here"})", 404, false, SearchErrorCode::ResultNotFound},
      {"<html>oops</html>", 500, false, SearchErrorCode::ServerError},
      {"not json", 200, false, SearchErrorCode::ServerError},
      {R"({"address": "no location"})", 200, false, SearchErrorCode::ServerError},
      {R"({"location": [118.78, 32.04], "poiList": [{"name": 7, "location": [1, 2]}]})", 200, false,
       SearchErrorCode::ServerError},
      {R"({"location": [118.78, 32.04], "poiList": {"name": "x"}})", 200, false, SearchErrorCode::ServerError},
      {"", 0, true, SearchErrorCode::NetworkError},
  };
  for (const auto& c : cases) {
    // Every case uses the same URL, so the rule of the case before has to go first.
    transport().clearRules();
    if (c.fails) {
      transport().fail(kAnswerUrl);
    } else {
      transport().reply(kAnswerUrl, c.body, c.status);
    }
    answers->errors.clear();
    ASSERT_TRUE(search.reverseGeoCode({32.04, 118.78}));
    advance(0.1);
    EXPECT_EQ(answers->errors, std::vector<int>{static_cast<int>(c.error)}) << c.body;
  }
}

TEST_F(GeoCodeSearchTest, RefusesWithoutAServerOrAPointOnTheEarthAndSendsNothing) {
  // Latitude 95 lies beyond the pole. The server is still configured here, so the point alone is
  // the reason for the refusal.
  EXPECT_FALSE(search.reverseGeoCode({95, 118.78}));
  mapkit::CityMapStore::shared().configure("", "南京市");
  EXPECT_FALSE(search.reverseGeoCode({32.04, 118.78}));
  EXPECT_TRUE(transport().requestedUrls().empty());
}

TEST_F(GeoCodeSearchTest, ANewerRequestReplacesARunningOneAndAClearedDelegateHearsNothing) {
  // The pattern covers both coordinates and the delay keeps the first request running when the
  // second starts. Both replies would be due within the two seconds, so a single 0 shows that the
  // first was dropped.
  transport().replyAfter("http://map.test/map/reversegeocode/*", 1, kAnswer);
  ASSERT_TRUE(search.reverseGeoCode({32.04, 118.78}));
  ASSERT_TRUE(search.reverseGeoCode({32.05, 118.79}));
  advance(2);
  EXPECT_EQ(answers->errors, std::vector<int>{0});

  answers->errors.clear();
  ASSERT_TRUE(search.reverseGeoCode({32.04, 118.78}));
  // Cleared after the request has started, so it is the pending answer that finds no delegate.
  search.setDelegate({});
  advance(2);
  EXPECT_TRUE(answers->errors.empty());

  auto gone = std::make_unique<GeoCodeSearch>();
  gone->setDelegate(answers);
  ASSERT_TRUE(gone->reverseGeoCode({32.04, 118.78}));
  // The search goes while its request runs. The reply falls due during the advance and must not
  // reach the delegate, which is still alive.
  gone.reset();
  advance(2);
  EXPECT_TRUE(answers->errors.empty());
}

}  // namespace
