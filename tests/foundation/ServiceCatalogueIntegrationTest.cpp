/*
 * Runs the service URL builders against a live simulator and reads the replies into their record
 * types, so a mismatch between request, reply and reader shows as a failed expectation. Most calls
 * go through text() or json(), which note the URL, fetch it blocking and check the outcome before
 * a reader sees the value. IDs found in one reply build the next request, so the order of steps
 * inside a test matters. Each test ends with expectLoggedAsSent(), which compares the noted URLs
 * with the simulator's own log.
 */
#include "AdListRecord.h"
#include "AdServiceUrls.h"
#include "ArrivalPollRecord.h"
#include "BusNameRecord.h"
#include "BusPositionListRecord.h"
#include "BusServiceUrls.h"
#include "BusStateRecord.h"
#include "BusTypeRecord.h"
#include "ClientRegistration.h"
#include "CoordinateText.h"
#include "DateFormat.h"
#include "FeedbackRecord.h"
#include "LegacyFeedbackRecord.h"
#include "LiveServiceWorld.h"
#include "LostGoodsRecord.h"
#include "NearbyBikePointRecord.h"
#include "NearbyICPointRecord.h"
#include "NearbyStationRecord.h"
#include "NewsRecord.h"
#include "PublicMethod.h"
#include "RealtimeRouteRecord.h"
#include "ReplyReader.h"
#include "RouteDetailRecord.h"
#include "RouteRecord.h"
#include "StationRealtimeExRecord.h"
#include "StationRecord.h"
#include "StationRouteRecord.h"
#include "TimetableRecord.h"
#include "VersionInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Urls = BusServiceUrls;

// bus-sim on loopback, reached through the real HTTP client on a real-clock
// run loop, with a configuration and a store file of its own.
class ServiceCatalogueIntegrationTest : public ::testing::Test {
 protected:
  // Sends the URL blocking and gives the reply text; the test fails when no reply arrives.
  std::string text(const std::string& url) {
    // Noted before the fetch, so a request that fails still takes its place in the list compared
    // at the end.
    sent_.push_back(url);
    const auto request = world_.fetch(url);
    // The ASSERT macros cannot be used in a function that returns a value, so a failed request is
    // recorded here and its text is still handed to the caller.
    EXPECT_TRUE(request->isFinished() && !request->didFail()) << url << ": " << request->error();
    EXPECT_EQ(request->responseStatusCode(), 200) << url;
    return request->responseString();
  }
  // A reply that tests false is counted as a failure but still returned, so the record reader runs
  // on it and may add failures of its own.
  Value json(const std::string& url) {
    Value reply = net::ReplyReader::json(text(url));
    EXPECT_TRUE(reply) << url << " did not reply with JSON";
    return reply;
  }

  // The simulator logged exactly the URLs sent, as the client sent them.
  void expectLoggedAsSent() {
    std::vector<std::string> targets;
    const std::string origin = "http://127.0.0.1:" + std::to_string(world_.sim().port());
    // Cuts scheme, host and port, leaving what the log holds, such as "/a?b=1". A URL must begin
    // with this origin: another one would be cut at the wrong place, and a shorter one makes
    // substr() throw.
    for (const std::string& url : sent_) targets.push_back(url.substr(origin.size()));
    // Vector equality covers order and repeats, so a URL fetched twice must be logged twice.
    EXPECT_EQ(world_.sim().requestLogLines(), targets);
  }
  // For requests the code under test starts itself, which do not pass through text(). Call it in
  // sending order, or the log comparison fails.
  void noteSent(const std::string& url) { sent_.push_back(url); }

  // Vehicles run at 08:00 in the demo city, so every real-time list has entries.
  LiveServiceWorld world_{std::vector<std::string>{"--start-time", "08:00"}};
  // URLs in sending order, repeats included. GoogleTest builds a new fixture for each test, so it
  // starts empty together with a new world_.
  std::vector<std::string> sent_;
};

// %f writes six decimals, so 118.5 becomes "118.500000". Degrees fit the buffer with room to
// spare, and snprintf() would cut a longer number rather than overrun it.
std::string decimal(double degrees) {
  char written[32];
  std::snprintf(written, sizeof written, "%f", degrees);
  return written;
}

// Follows the first line through its detail, real-time, timetable, station and vehicle queries.
// ASSERT guards values that later steps dereference or index; EXPECT is used where the walk can go
// on.
TEST_F(ServiceCatalogueIntegrationTest, LinesStationsAndRealTimeReadIntoTheirRecords) {
  const auto routes = RouteRecord::listFromReply(json(Urls::Require_AllRouteData()));
  ASSERT_FALSE(routes.empty());
  const RouteRecord& route = routes.front();
  EXPECT_FALSE(route.RouteName.empty());

  const auto line = RouteDetailRecord::firstFrom(json(Urls::Require_RouteStatData(route.RouteID)));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->RouteName, route.RouteName);
  ASSERT_FALSE(line->SegmentList.empty());
  const SegmentRecord& up = line->SegmentList.front();
  // Index 2 is read next, so the segment needs at least three stations.
  ASSERT_GE(up.StationList.size(), 3u);
  const LineStationRecord& station = up.StationList[2];
  EXPECT_NE(station.StationPostion.Longitude, 0);
  EXPECT_NE(station.StationPostion.Latitude, 0);
  // The request for route "0" still has to succeed and reply with JSON; it is firstFrom() that
  // must come back without a record.
  EXPECT_FALSE(RouteDetailRecord::firstFrom(json(Urls::Require_RouteStatData("0"))));

  const auto realtime = RealtimeRouteRecord::fromReply(json(Urls::Query_ByRouteID(route.RouteID, up.SegmentID)));
  // Counts may name only stations of the segment asked for. An empty list passes, as the loop then
  // checks nothing.
  for (const auto& counted : realtime.RStaRealTInfoList) {
    EXPECT_TRUE(std::any_of(up.StationList.begin(), up.StationList.end(), [&](const LineStationRecord& s) {
      return s.StationID == counted.StationID;
    })) << counted.StationID;
  }
  const auto map = BusPositionListRecord::fromReply(json(Urls::QueryDetail_ByRouteID(route.RouteID, up.SegmentID)));
  EXPECT_TRUE(map.StalineCon);
  const auto timetable = TimetableRecord::fromReply(json(Urls::Query_LinemomentNP(route.RouteID)));
  EXPECT_FALSE(timetable.SegupmList.value.empty());
  // With two segments the timetable must report a down direction, with one it must not.
  EXPECT_EQ(timetable.hasDownDirection(), line->SegmentList.size() == 2);

  // The lookup turned round: the lines of this station must include the line it was taken from.
  const auto lines = StationRouteRecord::listFrom(json(Urls::Query_ByStationID(station.StationID)));
  EXPECT_TRUE(
      std::any_of(lines.begin(), lines.end(), [&](const StationRouteRecord& l) { return l.RouteID == route.RouteID; }));
  // The two-argument overload narrows the station query to one line. Its record also supplies the
  // arrival for the photo request further down.
  const auto here = StationRouteRecord::firstFrom(json(Urls::Query_ByStationID(route.RouteID, station.StationID)));
  ASSERT_TRUE(here);
  EXPECT_EQ(here->StationID, station.StationID);
  EXPECT_LE(here->RealtimeInfoList.size(), 2u);

  const auto byCode = StationRecord::fromCodeReply(json(Urls::Query_StaByStationCode(station.StationID)));
  ASSERT_TRUE(byCode);
  EXPECT_EQ(byCode->StationName.value, station.StationName);
  EXPECT_FALSE(CoordinateText::formatLonLat(byCode->Longitude.value).empty());
  // The search may return several stations, so it is enough that one of them has the ID started
  // from.
  const auto byName = StationRecord::listFrom(json(Urls::Query_StaByStationNameOri(station.StationName)));
  EXPECT_TRUE(std::any_of(byName.begin(), byName.end(),
                          [&](const StationRecord& s) { return s.StationID == station.StationID; }));
  // A segment may have an empty Baidumapid, and then there is no key to query with, so the step is
  // skipped without failing.
  if (!up.Baidumapid.empty()) {
    const auto step =
        StationRealtimeExRecord::firstFrom(json(Urls::Query_ByStationIDEx(up.Baidumapid, station.StationName)));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->RouteID, route.RouteID);
  }

  const auto poll =
      ArrivalPollRecord::fromReply(json(Urls::Require_BusPosition(route.RouteID, station.StationID, "5", "")));
  EXPECT_TRUE(poll.BusID.has_value()) << "the poll always answers with a BusID, null while waiting";

  ASSERT_FALSE(map.BusPosList.empty()) << "the demo city runs vehicles on its first line";
  const std::string vehicle = map.BusPosList.front().BusName;
  const auto state = BusStateRecord::fromReply(json(Urls::Require_BusState(vehicle)));
  EXPECT_TRUE(state.isKnownVehicle());
  EXPECT_EQ(state.BusName.value, vehicle);
  // Searches by the last three bytes, so "A12345" is looked up as "345". A name shorter than three
  // bytes would wrap the unsigned subtraction and make substr() throw.
  const auto names = BusNameRecord::listFrom(json(Urls::Query_BusByBusName(vehicle.substr(vehicle.size() - 3))));
  EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const BusNameRecord& n) { return n.Cardid == vehicle; }));
  // There may be no arrival listed at the station, so the photo is checked only when there is a
  // bus to ask about.
  if (!here->RealtimeInfoList.empty()) {
    const RealtimeBusRecord& next = here->RealtimeInfoList.front();
    // urlReply() takes the raw reply text, hence text() and not json(). Comparing rfind(..., 0)
    // with 0 is a starts-with test.
    const std::string photo =
        net::ReplyReader::urlReply(text(Urls::Query_GetPic(route.RouteID, up.SegmentID, next.StationID, next.BusID)));
    EXPECT_EQ(photo.rfind("http://", 0), 0u) << photo;
  }
  expectLoggedAsSent();
}

// Puts "&", "=", "#", "+" and "%" inside values. Left raw, "&BusName=1" would begin a second
// parameter and "#" would end the query, so the replies show whether each value arrived whole.
TEST_F(ServiceCatalogueIntegrationTest, TypedTextReachesTheServiceAsData) {
  // An unknown vehicle is the empty record; a station name nobody has is the empty list.
  EXPECT_FALSE(BusStateRecord::fromReply(json(Urls::Require_BusState("苏A&1=#+%"))).isKnownVehicle());
  EXPECT_TRUE(StationRecord::listFrom(json(Urls::Query_StaByStationNameOri("公园&Index=2#x+%"))).empty());
  EXPECT_TRUE(BusNameRecord::listFrom(json(Urls::Query_BusByBusName("&BusName=1"))).empty());

  // A feedback message with "&" and "=" comes back whole in the device's own list.
  const std::string message = "#对1路车的意见#:车太挤&加车=好 100%";
  EXPECT_TRUE(net::ReplyReader::isTrue(text(Urls::FeedBackInfo(message, "建议", "device-7"))));
  // Asked for with the device ID the message was sent with; exactly one entry means nothing else
  // is listed for that device.
  const auto own = FeedbackRecord::listFrom(json(Urls::Query_FeedBackInfoNP(1, "device-7")));
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].Content, message);
  expectLoggedAsSent();
}

TEST_F(ServiceCatalogueIntegrationTest, NearbyNewsFeedbackCharterAndVersionReadIntoTheirRecords) {
  // at() is used in these chains because no ASSERT can stand between the calls: an empty list
  // throws and fails the test instead of being read past its end.
  const auto line = RouteDetailRecord::firstFrom(
      json(Urls::Require_RouteStatData(RouteRecord::listFromReply(json(Urls::Require_AllRouteData())).at(0).RouteID)));
  ASSERT_TRUE(line);
  const PositionRecord centre = line->SegmentList.at(0).StationList.at(0).StationPostion;
  const std::string longitude = decimal(centre.Longitude);
  const std::string latitude = decimal(centre.Latitude);

  // The centre is a station's own position, so a search around it has at least that station to
  // find.
  const auto stations = NearbyStationRecord::listFrom(json(Urls::Query_NearbyStatInfo(longitude, latitude, 500)));
  ASSERT_FALSE(stations.empty());
  EXPECT_NE(stations[0].StationPostion.Latitude, 0);
  // Nothing is expected of these two lists, which may be empty. The lines still check the request,
  // the JSON reply and that the readers get through it.
  NearbyICPointRecord::listFrom(json(Urls::Query_NearbyICInfo(longitude, latitude, 2500)));
  NearbyBikePointRecord::listFrom(json(Urls::Query_NearbyHireCycleInfo(longitude, latitude, 2500)));
  // Query_NearInfo() is given no radius, and its count must equal that of a search with 1000. C++
  // does not fix which argument is evaluated first, but text() notes and sends together, so the
  // log comparison holds either way.
  EXPECT_EQ(NearbyStationRecord::listFrom(json(Urls::Query_NearInfo("公交站点", longitude, latitude))).size(),
            NearbyStationRecord::listFrom(json(Urls::Query_NearbyStatInfo(longitude, latitude, 1000))).size());

  const auto news = NewsRecord::listFrom(json(Urls::Query_ByNewInfoPartNP(1)));
  ASSERT_FALSE(news.empty());
  EXPECT_FALSE(news[0].ID.empty());
  EXPECT_FALSE(news[0].Title.empty());
  const auto festival = NewsRecord::listFrom(json(Urls::Query_ByNewInfoPartNPFestival(1)));
  ASSERT_FALSE(festival.empty());
  // The same first ID in both lists would suggest that the festival query returned the general
  // news.
  EXPECT_NE(festival[0].ID, news[0].ID);
  // The news of a single line may be empty, so the list is not examined. The route list is fetched
  // a second time here and appears twice in the log as well.
  NewsRecord::listFrom(
      json(Urls::Query_NewInfoNP(RouteRecord::listFromReply(json(Urls::Require_AllRouteData())).at(0).RouteID, "")));
  const auto goods = LostGoodsRecord::listFrom(json(Urls::Query_LostGoods(1)));
  ASSERT_FALSE(goods.empty());
  EXPECT_FALSE(goods[0].GoodsName.empty());

  // Sent before the list is read, so that the list has at least this message in it.
  EXPECT_TRUE(net::ReplyReader::isTrue(text(Urls::FeedBackInfoOlder("一条留言"))));
  EXPECT_FALSE(LegacyFeedbackRecord::listFrom(json(Urls::Query_FeedBackInfo())).empty());

  const auto types = BusTypeRecord::listFrom(json(Urls::Query_GetContractBusType()));
  ASSERT_FALSE(types.empty());
  EXPECT_TRUE(types[0].Bustypeid.isPresent());
  EXPECT_FALSE(types[0].Busvoltype.value.empty());
  EXPECT_EQ(BusTypeRecord::listFrom(json(Urls::Query_GetDefaultPic())).size(), types.size());
  // Uses a type ID from the list just read, so the order names a type the service offers. The "&"
  // and the space in the first field have to be encoded too.
  EXPECT_TRUE(net::ReplyReader::isTrue(text(Urls::Submit_BusContracts(
      {"南京&市 某单位", "2024-06-02", "新街口", "中山陵", "30", types[0].Bustypeid.value, "张三", "13800000000"}))));
  const std::string document = net::ReplyReader::urlReply(text(Urls::Query_GetBusContractDoc("profile")));
  EXPECT_EQ(document.rfind("http://", 0), 0u) << document;

  const auto version = VersionInfo::fromReply(json(Urls::UpdateIOS("1.0", "320100")));
  ASSERT_TRUE(version);
  EXPECT_FALSE(version->EditionNum.empty());
  EXPECT_FALSE(version->isInstalled("1.0"));
  // Compared as raw reply text, so the JSON quotes are part of the expected string.
  EXPECT_EQ(text(Urls::Query_GetButtonName()), "\"Reravezuziz\"");
  expectLoggedAsSent();
}

// The first call of a day returns a request, its confirmation stores the day under kDateKey, and a
// further call on that day returns nothing.
TEST_F(ServiceCatalogueIntegrationTest, ClientRegistrationRecordsTheDayTheServiceConfirmed) {
  // One instant serves both calls and the expected date, so a run across midnight cannot make them
  // disagree.
  const auto today = std::chrono::system_clock::now();
  auto request = ClientRegistration::registerIfDue({"device-7", "iPhone5,2", "7.0.4", "公交 通", "1.0"}, today);
  ASSERT_TRUE(request);
  noteSent(request->url());
  // A timeout is not checked here; it would show in the stored date compared next.
  world_.loop().runUntil([&] { return request->isFinished(); }, 10);
  EXPECT_EQ(PublicMethod::getObjectForKey(ClientRegistration::kDateKey),
            Json(DateFormat::stringFromDate_yyMMdd(today)));
  // The other four fields differ from the first call, which must not make registration due again
  // on the same day.
  EXPECT_FALSE(ClientRegistration::registerIfDue({"device-7", "m", "s", "a", "v"}, today));
  expectLoggedAsSent();
}

TEST_F(ServiceCatalogueIntegrationTest, AdPagesReadIntoAdRecords) {
  const auto home = AdListRecord::fromReply(json(AdServiceUrls::getHomePage()));
  EXPECT_TRUE(home.success);
  const auto city = AdListRecord::fromReply(json(AdServiceUrls::getCityData(1)));
  ASSERT_TRUE(city.success);
  ASSERT_FALSE(city.data.empty());
  EXPECT_FALSE(city.data[0].adid.empty());
  EXPECT_FALSE(city.data[0].imgurl.empty());
  EXPECT_FALSE(CoordinateText::formatLonLat(city.data[0].longitude).empty());
  // A full page of 5 means another may follow, while 4 ads end the list. The 5 is written out, so
  // it has to change along with kPageSize.
  EXPECT_EQ(city.offersNextPage(AdServiceUrls::kPageSize), city.data.size() == 5);
  EXPECT_TRUE(AdListRecord::fromReply(json(AdServiceUrls::getStationData("10003", 1))).success);
  // Only a JSON answer is required of the click report, which is built from the first ad.
  json(AdServiceUrls::updateClickNum(city.data[0].adid, city.data[0].clickLocation()));
  const auto carousel = AdListRecord::fromReply(json(AdServiceUrls::getLBData()));
  EXPECT_TRUE(carousel.success);
  EXPECT_LE(carousel.data.size(), 5u);
  expectLoggedAsSent();
}

}  // namespace
