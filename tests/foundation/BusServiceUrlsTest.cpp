/*
 * Checks the exact request URLs built for the bus and ad servers. One table compares whole
 * strings, which pins parameter names, their order and the escaping; two round-trip tests then
 * split built URLs back into name and value pairs and expect the raw input again, first for typed
 * text and then for ids. The last test swaps the configured ad root and checks which part of it
 * the carousel URL keeps. The builders are static and read the configured roots when called, so a
 * configuration must be in place before a URL is built.
 */
#include "AdServiceUrls.h"
#include "BusServiceUrls.h"

#include "HttpRequest.h"
#include "TestEnvironment.h"
#include "UrlEscaping.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Urls = BusServiceUrls;

// The expected URLs depend on the roots bus.test and ad.test and on the time stamp 123, none of
// which is set in this class; they have to be in force before a test body runs.
class BusServiceUrlsTest : public HeadlessTest {};

struct Case {
  const char* callSite;
  // Filled while the table is initialised inside the test body, so the builder runs after the
  // fixture's SetUp.
  std::string built;
  std::string expected;
};

TEST_F(BusServiceUrlsTest, EveryCallSiteSendsItsParametersInOrderWithItsEscape) {
  const std::string bus = "http://bus.test/BusService/";
  // Names are compared letter for letter, including spellings such as StaionId and Useingtime, and
  // an empty argument still sends its name, as in "Segmentid=". As an escaping example, "苏A&1=#"
  // becomes %E8%8B%8FA%261%3D%23: three UTF-8 bytes for the first character, A and 1 unchanged,
  // and %26, %3D and %23 for the characters that would otherwise split or end the query.
  const Case cases[] = {
      {"all lines", Urls::Require_AllRouteData(), bus + "Require_AllRouteData/?TimeStamp=123"},
      {"line detail", Urls::Require_RouteStatData("12"), bus + "Require_RouteStatData/?RouteID=12"},
      {"real time, empty direction", Urls::Query_ByRouteID("12", ""), bus + "Query_ByRouteID/?RouteID=12&Segmentid="},
      {"line map", Urls::QueryDetail_ByRouteID("12", "34"), bus + "QueryDetail_ByRouteID/?RouteID=12&Segmentid=34"},
      {"reminder without vehicle", Urls::Require_BusPosition("12", "S1", "3", ""),
       bus + "Require_BusPosition/?RouteID=12&StationID=S1&PreStaNum=3&Busselfid="},
      {"reminder with typed vehicle", Urls::Require_BusPosition("12", "S1", "0", "苏A&1=#"),
       bus + "Require_BusPosition/?RouteID=12&StationID=S1&PreStaNum=0&Busselfid=%E8%8B%8FA%261%3D%23"},
      {"timetable", Urls::Query_LinemomentNP("12"), bus + "Query_LinemomentNP/?RouteID=12"},
      {"vehicle photo, whole URL escaped", Urls::Query_GetPic("12", "34", "S1", "B 7"),
       bus + "Query_GetPic/?RouteID=12&Segmentid=34&StaionId=S1&Busid=B%207"},
      {"vehicle state", Urls::Require_BusState("苏A 12#3&x=1%"),
       bus + "Require_BusState/?Busname=%E8%8B%8FA%2012%233%26x%3D1%25"},
      {"vehicle completion", Urls::Query_BusByBusName("A+1"), bus + "Query_BusByBusName/?BusName=A%2B1"},
      {"station completion", Urls::Query_StaByStationNameOri("新街口&=#+%"),
       bus + "Query_StaByStationNameOri/?StationName=%E6%96%B0%E8%A1%97%E5%8F%A3%26%3D%23%2B%25"},
      {"station search, empty", Urls::Query_StaByStationNameOri(""), bus + "Query_StaByStationNameOri/?StationName="},
      {"station page", Urls::Query_ByStationID("S1"), bus + "Query_ByStationID/?StationID=S1"},
      {"line at station", Urls::Query_ByStationID("12", "S1"), bus + "Query_ByStationID/?RouteID=12&StationID=S1"},
      {"plan step", Urls::Query_ByStationIDEx("mapline 9", "新街口#1"),
       bus + "Query_ByStationIDEx/?Mapid=mapline%209&maptype=1&StationSeq=&StationName=%E6%96%B0%E8%A1%97%E5%8F%A3%231"},
      {"station by code", Urls::Query_StaByStationCode("S1"), bus + "Query_StaByStationCode/?StationCode=S1"},
      {"nearby stations", Urls::Query_NearbyStatInfo("118.78", "32.04", 500),
       bus + "Query_NearbyStatInfo/?Longitude=118.78&Latitude=32.04&Range=500"},
      {"nearby IC points", Urls::Query_NearbyICInfo("118.78", "32.04", 1000),
       bus + "Query_NearbyICInfo/?Longitude=118.78&Latitude=32.04&Range=1000"},
      {"nearby bicycles", Urls::Query_NearbyHireCycleInfo("118.78", "32.04", 2500),
       bus + "Query_NearbyHireCycleInfo/?Longitude=118.78&Latitude=32.04&Range=2500"},
      {"typed nearby category", Urls::Query_NearInfo("银行&x", "118.780000", "32.040000"),
       bus + "Query_NearInfo/?pname=%E9%93%B6%E8%A1%8C%26x&Longitude=118.780000&Latitude=32.040000&Range=1000"},
      {"news page", Urls::Query_ByNewInfoPartNP(1), bus + "Query_ByNewInfoPartNP/?Index=1"},
      {"festival news page", Urls::Query_ByNewInfoPartNPFestival(2), bus + "Query_ByNewInfoPartNP/?Index=2&UseFor=1"},
      {"line notices", Urls::Query_NewInfoNP("12", ""), bus + "Query_NewInfoNP/?RouteID=12&StationID="},
      {"station notices", Urls::Query_NewInfoNP("", "S1"), bus + "Query_NewInfoNP/?RouteID=&StationID=S1"},
      {"lost and found", Urls::Query_LostGoods(3), bus + "Query_LostGoods/?Index=3"},
      {"feedback", Urls::FeedBackInfo("好&a=b#c+d%", "建议", "dev-1"),
       bus + "FeedBackInfo/?ContactInfo=&Caption=&Content=%E5%A5%BD%26a%3Db%23c%2Bd%25&pName=&pType=%E5%BB%BA%E8%AE%AE"
             "&MailInfo=&UniqueCode=dev-1&ParentID="},
      {"older feedback", Urls::FeedBackInfoOlder("a b"),
       bus + "FeedBackInfo/?ContactInfo=&Caption=&Content=a%20b&pName=&pType=&MailInfo="},
      {"own feedback list", Urls::Query_FeedBackInfoNP(2, "dev-1"), bus + "Query_FeedBackInfoNP/?Index=2&UniqueCode=dev-1"},
      {"older feedback list", Urls::Query_FeedBackInfo(), bus + "Query_FeedBackInfo/?Index=1"},
      {"charter types", Urls::Query_GetContractBusType(), bus + "Query_GetContractBusType/?Timestamp=Timestamp"},
      {"charter pictures", Urls::Query_GetDefaultPic(), bus + "Query_GetDefaultPic/?Timestamp=Timestamp"},
      {"charter request",
       Urls::Submit_BusContracts({"南京&市", "2014-05-01", "a b", "", "3+", "中型车=1", "张三", "138 0000"}),
       bus + "Submit_BusContracts/?Applydept=%E5%8D%97%E4%BA%AC%26%E5%B8%82&Useingtime=2014-05-01&Startline=a%20b"
             "&Finishline=&People=3%2B&Bustype=%E4%B8%AD%E5%9E%8B%E8%BD%A6%3D1&Contact=%E5%BC%A0%E4%B8%89"
             "&Contphone=138%200000"},
      {"charter document", Urls::Query_GetBusContractDoc("profile"), bus + "Query_GetBusContractDoc/?Docname=profile"},
      {"version check", Urls::UpdateIOS("1.2.0", "320100"), bus + "UpdateIOS/?Edition=1.2.0&CityCode=320100"},
      {"client registration", Urls::ClientRegister("ID-1", "iPhone5,2", "7.0.4", "公交 通", "1.0"),
       bus + "ClientRegister/?UUID=ID-1&Brand=Apple&Model=iPhone5%2C2&OS=1&SDK=7.0.4"
             "&AppName=%E5%85%AC%E4%BA%A4%20%E9%80%9A&AppVersion=1.0"},
      {"festival label", Urls::Query_GetButtonName(), bus + "Query_GetButtonName"},
      {"legal notice", Urls::user_legalnotices(), bus + "user_legalnotices"},
      {"splash ad", AdServiceUrls::getHomePage(), "http://ad.test/getHomePage.xhtml"},
      {"city ads", AdServiceUrls::getCityData(1), "http://ad.test/getCityData.xhtml?page=1&rows=5"},
      {"station ads", AdServiceUrls::getStationData("S9", 2), "http://ad.test/getStationData.xhtml?page=2&rows=5&position=S9"},
      {"ad click", AdServiceUrls::updateClickNum("42", "2"), "http://ad.test/updateClickNum.xhtml?id=42&location=2"},
      {"carousel", AdServiceUrls::getLBData(), "http://ad.test/o2o/adService/getLBData.xhtml?page=1&rows=5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected) << c.callSite;
}

// The query of a URL split into its (name, decoded value) pairs.
std::vector<std::pair<std::string, std::string>> queryOf(const std::string& url) {
  // Pairs keep the order and any repeats of the query, so comparing two lists also catches swapped
  // or doubled parameters. For example, "?a=x%26y&b" gives ("a", "x&y") and ("b", "").
  std::vector<std::pair<std::string, std::string>> pairs;
  const auto question = url.find('?');
  // No question mark means no pairs, whereas a URL that ends in a question mark gives one pair of
  // empty strings.
  if (question == std::string::npos) return pairs;
  std::string query = url.substr(question + 1);
  size_t start = 0;
  // The bound includes query.size() so that a trailing "&" yields an extra empty pair and fails
  // the comparison instead of going unnoticed.
  while (start <= query.size()) {
    // The last pair has no "&" after it, so find returns npos. Clamping to the size matters
    // because npos + 1 wraps to 0 and the loop would start over without end.
    const auto end = std::min(query.find('&', start), query.size());
    const std::string pair = query.substr(start, end - start);
    const auto equals = pair.find('=');
    // Splitting comes before decoding, so an escaped "&" or "=" inside a value cannot act as a
    // separator. The cut is at the first "=", and any later one stays in the value. Without an
    // "=", substr(0, npos) takes the whole piece as the name. Names are left undecoded.
    pairs.emplace_back(pair.substr(0, equals),
                       equals == std::string::npos ? "" : UrlEscaping::URLDecodedString(pair.substr(equals + 1)));
    start = end + 1;
  }
  return pairs;
}

TEST_F(BusServiceUrlsTest, TypedTextReachesTheServerAsOneValueWhateverItHolds) {
  // "%26" is the case that shows whether the percent sign itself is escaped: it has to travel as
  // %2526, or decoding would return "&". The empty text must still arrive as a named, empty value.
  const std::string texts[] = {"a&b=c", "#frag", "1+1", "100%", "%26", "新街口 站", "?x=/y", "", "'\"<>\\|`^{}"};
  for (const std::string& text : texts) {
    // Each entry pairs a built URL with the full parameter list expected from it, fixed parameters
    // included. Giving several parameters the same text shows that each one is escaped on its own.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sent = {
        {Urls::Require_BusState(text), {{"Busname", text}}},
        {Urls::Query_BusByBusName(text), {{"BusName", text}}},
        {Urls::Query_StaByStationNameOri(text), {{"StationName", text}}},
        {Urls::Require_BusPosition("1", "2", "3", text),
         {{"RouteID", "1"}, {"StationID", "2"}, {"PreStaNum", "3"}, {"Busselfid", text}}},
        {Urls::Query_ByStationIDEx(text, text),
         {{"Mapid", text}, {"maptype", "1"}, {"StationSeq", ""}, {"StationName", text}}},
        {Urls::Query_NearInfo(text, "1", "2"), {{"pname", text}, {"Longitude", "1"}, {"Latitude", "2"}, {"Range", "1000"}}},
        {Urls::Submit_BusContracts({text, text, text, text, text, text, text, text}),
         {{"Applydept", text}, {"Useingtime", text}, {"Startline", text}, {"Finishline", text}, {"People", text},
          {"Bustype", text}, {"Contact", text}, {"Contphone", text}}},
    };
    for (const auto& [url, expected] : sent) {
      EXPECT_TRUE(net::HttpRequest::isWellFormedUrl(url)) << url;
      // Needed beside the pair comparison: queryOf does not stop at "#", so an unescaped "#frag"
      // would still compare equal there, although a URL fragment is not sent to a server.
      EXPECT_EQ(url.find('#'), std::string::npos) << url;
      // If "a&b=c" went out unescaped, Busname would come back as "a" followed by a second pair
      // ("b", "c"), and the lists would differ.
      EXPECT_EQ(queryOf(url), expected) << url;
    }
  }
}

// Ids get the same round trip as typed text, because a reserved character in one would change the
// request just as much.
TEST_F(BusServiceUrlsTest, IdsFromRepliesAndTheStoreReachTheServerAsOneValue) {
  // Unescaped, the first id would cut RouteID down to 10004 and add a StationID parameter of its
  // own. The last id holds a second question mark, which queryOf leaves in the value because it
  // splits at the first.
  for (const std::string id : {"10004&StationID=10005", "10004#x", "a b/?%"}) {
    // Require_BusPosition is in both round-trip tests: the other varies the typed vehicle, this
    // one the three ids before it. Numeric arguments such as the range 5 come back as decimal
    // text.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sent = {
        {Urls::Require_RouteStatData(id), {{"RouteID", id}}},
        {Urls::Query_ByRouteID(id, id), {{"RouteID", id}, {"Segmentid", id}}},
        {Urls::QueryDetail_ByRouteID(id, id), {{"RouteID", id}, {"Segmentid", id}}},
        {Urls::Require_BusPosition(id, id, id, ""),
         {{"RouteID", id}, {"StationID", id}, {"PreStaNum", id}, {"Busselfid", ""}}},
        {Urls::Query_LinemomentNP(id), {{"RouteID", id}}},
        {Urls::Query_GetPic(id, id, id, id), {{"RouteID", id}, {"Segmentid", id}, {"StaionId", id}, {"Busid", id}}},
        {Urls::Query_ByStationID(id), {{"StationID", id}}},
        {Urls::Query_ByStationID(id, id), {{"RouteID", id}, {"StationID", id}}},
        {Urls::Query_StaByStationCode(id), {{"StationCode", id}}},
        {Urls::Query_NearbyStatInfo(id, id, 5), {{"Longitude", id}, {"Latitude", id}, {"Range", "5"}}},
        {Urls::Query_NewInfoNP(id, id), {{"RouteID", id}, {"StationID", id}}},
        {Urls::Query_FeedBackInfoNP(1, id), {{"Index", "1"}, {"UniqueCode", id}}},
        {Urls::Query_GetBusContractDoc(id), {{"Docname", id}}},
        {Urls::UpdateIOS(id, id), {{"Edition", id}, {"CityCode", id}}},
        {AdServiceUrls::getStationData(id, 1), {{"page", "1"}, {"rows", "5"}, {"position", id}}},
        {AdServiceUrls::updateClickNum(id, id), {{"id", id}, {"location", id}}},
    };
    for (const auto& [url, expected] : sent) {
      EXPECT_TRUE(net::HttpRequest::isWellFormedUrl(url)) << url;
      // As above, the pair comparison alone would not notice a raw "#", here from "10004#x".
      EXPECT_EQ(url.find('#'), std::string::npos) << url;
      EXPECT_EQ(queryOf(url), expected) << url;
    }
  }
}

TEST_F(BusServiceUrlsTest, CarouselUsesTheHostOfTheAdRoot) {
  // The root has a port and a two-level path, so the next check can tell what is kept: scheme,
  // host and port stay, while /ads/v2/ gives way to the carousel's own path.
  useConfig(Json{{"SERVERURL", kServer}, {"ADServiceURL", "http://127.0.0.1:8080/ads/v2/"}});
  EXPECT_EQ(AdServiceUrls::getLBData(), "http://127.0.0.1:8080/o2o/adService/getLBData.xhtml?page=1&rows=5");
  EXPECT_EQ(AdServiceUrls::hostOf("https://ads.example"), "https://ads.example");
  // Without a scheme, the text is cut at its first slash.
  EXPECT_EQ(AdServiceUrls::hostOf("ads.example/"), "ads.example");
}

}  // namespace
