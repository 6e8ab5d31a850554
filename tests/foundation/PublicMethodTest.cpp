/*
 * Checks the static helpers behind the app's service URLs, settings, read marks, tips, form posts
 * and coordinate conversion. The URL builders put an operation under a root taken from the
 * configuration, and most leave the query open for the caller to append to. Settings and read
 * marks go through one key-value store, in which a missing key and a stored null are different
 * things. Where a request is sent, the test transport answers it, and startSynchronous has the
 * outcome ready when it returns.
 */
#include "PublicMethod.h"

#include "HttpRequest.h"
#include "PublicMethodUrls.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PublicMethodTest : public HeadlessTest {};

TEST_F(PublicMethodTest, BuildersPutTheOperationUnderTheConfiguredRoot) {
  struct Case {
    // The builders run while the table is being filled, so the roots must be configured before the
    // test body starts.
    std::string built;
    std::string expected;
  };
  // A result that ends in "?" is meant to be appended to directly, as the next test does with
  // RouteID=1. Builders with arguments write the query themselves and do not percent-encode it: 银行
  // stands in the Query_NearInfo address as it was given. Three roots are in use, on the hosts
  // bus.test, zuvo.test and ad.test, so a builder put under the wrong one fails here. Some
  // builders share an operation, and two even give the same address, so an address does not tell
  // which builder made it.
  const Case cases[] = {
      {PublicMethod::getAllBusInfo(), "http://bus.test/BusService/Require_AllRouteData/?"},
      {PublicMethod::getGongJiaoListInfo(), "http://bus.test/BusService/Require_RouteStatData/?"},
      {PublicMethod::getRealTimequery(), "http://bus.test/BusService/Query_ByRouteID/?"},
      {PublicMethod::getZuVoRealTimequery(), "http://bus.test/BusService/QueryDetail_ByRouteID/?"},
      {PublicMethod::getDaoZhanTiXing(), "http://bus.test/BusService/Require_BusPosition/?"},
      {PublicMethod::getRouteSchedule(), "http://bus.test/BusService/Query_LinemomentNP/?"},
      {PublicMethod::getCheLiangChaXun(), "http://bus.test/BusService/Require_BusState/?"},
      {PublicMethod::getGongJiaoListInfoByZhanDianName(), "http://bus.test/BusService/Query_StaByStationNameOri/?"},
      {PublicMethod::getGongJiaoListInfoByZhanDianId(), "http://bus.test/BusService/Query_ByStationID/?"},
      {PublicMethod::getEachZhanDianInfo(), "http://bus.test/BusService/Query_ByStationID/?"},
      {PublicMethod::getGongJiaoListInfoByZhanDianIdandBaiduId(), "http://bus.test/BusService/Query_ByStationIDEx/?"},
      {PublicMethod::getStationInfo("A12"), "http://bus.test/BusService/Query_StaByStationCode/?StationCode=A12"},
      {PublicMethod::getdaochengerweima(), "http://bus.test/BusService/Query_StaByStationCode/?"},
      {PublicMethod::getDiTuZheXianTu(), "http://bus.test/BusService/Require_RouteLine/?"},
      {PublicMethod::getZhouBianGongjiaoListInfo(), "http://bus.test/BusService/Query_NearbyStatInfo/?"},
      {PublicMethod::getZhouBianICListInfo(), "http://bus.test/BusService/Query_NearbyICInfo/?"},
      {PublicMethod::getZhouBianZiXingCheListInfo(), "http://bus.test/BusService/Query_NearbyHireCycleInfo/?"},
      {PublicMethod::getQueryNearInfoUrl("银行", "118.78", "32.04", 1000),
       "http://bus.test/BusService/Query_NearInfo/?pname=银行&Longitude=118.78&Latitude=32.04&Range=1000"},
      {PublicMethod::getNewsPageUrl(2), "http://bus.test/BusService/Query_ByNewInfoPartNP/?Index=2"},
      {PublicMethod::getNewInfoNP(), "http://bus.test/BusService/Query_NewInfoNP/?"},
      {PublicMethod::getguanggaoInfo(), "http://bus.test/BusService/Query_ByNewInfo/?"},
      {PublicMethod::getShiWuZhaoLingInfo(), "http://bus.test/BusService/Query_LostGoods/?"},
      {PublicMethod::getYiJianFanKui(),
       "http://bus.test/FeedBackInfo/?ContactInfo=&Caption=&Content=。。。&pName=&pType=&MailInfo="},
      {PublicMethod::getbanbengengxin(), "http://bus.test/BusService/UpdateIOS/?"},
      {PublicMethod::getClientRegisterUrl("u", "b", "m", "o", "s", "a", "v"),
       "http://bus.test/BusService/ClientRegister/?UUID=u&Brand=b&Model=m&OS=o&SDK=s&AppName=a&AppVersion=v"},
      {PublicMethod::getChuXingGongJiaoApi(),
       "http://zuvo.test/bus/getBusBigCity.jsp?&width=1088&height=584&customer=2&all=1&walkShow=1&merge=false&"
       "encode=utf-8"},
      {PublicMethod::getHomePageAdvertise(), "http://ad.test/getHomePage.xhtml"},
      {PublicMethod::getCityAdvertise(1, 5), "http://ad.test/getCityData.xhtml?page=1&rows=5"},
      {PublicMethod::getStationAdvertise("S9", 2, 5), "http://ad.test/getStationData.xhtml?page=2&rows=5&position=S9"},
      {PublicMethod::getUpdateAdvertiseClickUrl("42", "1"), "http://ad.test/updateClickNum.xhtml?id=42&location=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST_F(PublicMethodTest, WithoutAConfiguredRootRequestsFailInsteadOfGoingAnywhere) {
  // With an empty configuration the builder still answers, but with a relative path that names no
  // host. The request made from it must end in the failure callback.
  useConfig(Json::object());
  EXPECT_EQ(PublicMethod::getRealTimequery(), "BusService/Query_ByRouteID/?");
  bool failed = false;
  auto request = net::HttpRequest::requestWithURL(PublicMethod::getRealTimequery() + "RouteID=1");
  // Capturing a local by reference works because the callback runs before startSynchronous
  // returns.
  request->setDidFail([&](net::HttpRequest&) { failed = true; });
  request->startSynchronous();
  EXPECT_TRUE(failed);
}

TEST_F(PublicMethodTest, SettingsHaveTheirDefaultsUntilWritten) {
  // The result is an optional: a key with a default gives that default, while one without, such as
  // VoiceFile, gives nullopt and not a JSON null.
  EXPECT_EQ(PublicMethod::getSetData("RefreshInterval"), Value(Json(10)));
  EXPECT_EQ(PublicMethod::getSetData("set_faiwei"), Value(Json(1000)));
  EXPECT_EQ(PublicMethod::getSetData("VoiceFile"), std::nullopt);
  // The default is supplied at reading time, so a changed default would reach everyone who never
  // wrote the setting.
  EXPECT_FALSE(store().contains("RefreshInterval")) << "reading a default writes nothing";
  PublicMethod::setSetData("RefreshInterval", Json(5));
  EXPECT_EQ(PublicMethod::getSetData("RefreshInterval"), Value(Json(5)));
}

TEST_F(PublicMethodTest, StoreOperationsKeepNothingAndNull) {
  // Storing nothing leaves the key absent, storing a JSON null makes it present with the value
  // null. Code that reads the store has to keep the two apart.
  PublicMethod::setObject(std::nullopt, "Alert");
  EXPECT_EQ(PublicMethod::getObjectForKey("Alert"), std::nullopt);
  PublicMethod::setObject(Json(nullptr), "Alert");
  EXPECT_EQ(PublicMethod::getObjectForKey("Alert"), Value(Json(nullptr)));
  PublicMethod::removeObjectForKey("Alert");
  // Removing a key that was never stored must pass quietly.
  PublicMethod::removeObjectForKey("never-written");
  EXPECT_EQ(PublicMethod::getObjectForKey("Alert"), std::nullopt);
}

TEST_F(PublicMethodTest, ReadMarksAreKeptPerNewsItem) {
  EXPECT_FALSE(PublicMethod::getNewsRead("17"));
  PublicMethod::setNewsRead("17");
  // The second mark is added to the record and must not replace the first.
  PublicMethod::setNewsRead("18");
  EXPECT_TRUE(PublicMethod::getNewsRead("17"));
  EXPECT_TRUE(PublicMethod::getNewsRead("18"));
  // "1" is the beginning of both "17" and "18", so a search for the bare text would wrongly find
  // it; only whole ids count.
  EXPECT_FALSE(PublicMethod::getNewsRead("1"));
  // ReadNews is the key under which the marks are kept. A text in its place reads as nothing read,
  // and the next mark replaces it with a new record; the marks for 17 and 18 are gone by then.
  PublicMethod::setObject(Json("not a record"), "ReadNews");
  EXPECT_FALSE(PublicMethod::getNewsRead("17"));
  PublicMethod::setNewsRead("5");  // a damaged record is started anew, not a crash
  EXPECT_TRUE(PublicMethod::getNewsRead("5"));
}

TEST_F(PublicMethodTest, TipsListsAreFixed) {
  EXPECT_EQ(PublicMethod::getTipsList("tipsMore").size(), 12u);
  EXPECT_EQ(PublicMethod::getTipsList("tipsstationlist").size(), 4u);
  EXPECT_EQ(PublicMethod::getTipsList("tipsroudplan").size(), 3u);
  // An unknown name gives an empty list, even one that the real names begin with.
  EXPECT_TRUE(PublicMethod::getTipsList("tips").empty());
  // A tip is a single string, the image name and the text joined by a bar, so whoever shows it has
  // to split it there.
  EXPECT_EQ(PublicMethod::getTipsList("tipsstationlist")[1],
            "station.png|点击电子站牌显示经过该站点的所有公交线路及其实时车辆信息。");
  EXPECT_EQ(PublicMethod::getTipsList("tipsfavorites")[0], "slide.png|左右滑动可删除收藏的信息。");
}

TEST_F(PublicMethodTest, FormLinesUpKeysWithValuesAndStopsAtTheShorterList) {
  auto request = net::HttpRequest::requestWithURL("http://bus.test/list");
  // Three keys meet two values: a gets 1, b gets 2, and c is dropped rather than sent empty.
  PublicMethod::postRequest(*request, {"a", "b", "c"}, {"1", "2"});
  // The reply can still be set here because postRequest only fills in the request; nothing is sent
  // before startSynchronous.
  transport().reply("http://bus.test/list", "[]");
  request->startSynchronous();
  ASSERT_EQ(transport().requests().size(), 1u);
  const auto& sent = transport().requests()[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.form, (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "2"}}));
}

TEST_F(PublicMethodTest, CoordinateConversionStoresTheItemTextsAndKeepsThemOnFailure) {
  transport().reply("http://poi.test/decode/get84to02.jsp?latlon=32.1,118.7",
                    "<result><item><x>118.71</x><y>32.11</y></item><item><x>1</x></item></result>", 200,
                    "text/xml");
  // The texts come out as one flat list in document order, x before y, though the query gives the
  // latitude first. The second item has no y and adds a single entry, so positions stop pairing up
  // after an incomplete item.
  EXPECT_EQ(PublicMethod::getzuobiaozhuanhuanInfo("32.1,118.7"), Value(Json({"118.71", "32.11", "1"})));
  transport().fail("http://poi.test/*");
  // The failed call hands back the list stored by the last success, although that was for other
  // coordinates; the caller cannot tell from the value that this conversion failed.
  EXPECT_EQ(PublicMethod::getzuobiaozhuanhuanInfo("0,0"), Value(Json({"118.71", "32.11", "1"})));
  transport().reply("http://poi.test/*", "not xml <<<");
  // A reply that does not parse still counts as a reply, so it replaces the stored list with an
  // empty one where a failure would have kept it.
  EXPECT_EQ(PublicMethod::getzuobiaozhuanhuanInfo("0,0"), Value(Json::array()));
}

}  // namespace
