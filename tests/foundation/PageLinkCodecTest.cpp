/*
 * Tests that page links and their options turn into each other without loss. Decoding takes a
 * class name and option values and gives either a typed link or nothing with a reason; the table
 * of cases pins both outcomes, down to the wording of a refusal. Encoding runs the other way, and
 * the round-trip tests feed its output, together with the link's class name, back into decoding
 * and expect an equal link. Both directions have to agree on keys, value types and number
 * formatting, so a change to one side alone shows here as a mismatch.
 */
#include "PageLinkCodec.h"
#include "PageLinkPrinter.h"
#include "mapkit/Mercator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Inputs = PageLinkCodec::Inputs;

// A plan of one walk, its ends and course in full double precision.
mapkit::TransitPlan walkPlan() {
  // The values are the same on every call, so a case can write one plan as JSON and expect a
  // freshly built one. With thirteen decimals in the coordinates, a plan that was rounded on its
  // way through the text no longer compares equal.
  mapkit::TransitStep walk;
  walk.distance = 400;
  walk.instruction = "步行";
  walk.entrance = {"", {.latitude = 32.0412345678901, .longitude = 118.78}};
  walk.exit = {"鼓楼", {.latitude = 32.05, .longitude = 118.7812345678901}};
  // The course is just the two ends, projected from the same coordinates. That puts computed map
  // points into the JSON besides the typed ones, and they have to survive at full precision too.
  for (const auto& end : {walk.entrance, walk.exit}) {
    walk.points.push_back(mapkit::Mercator::mapPointForCoordinate(end.location));
  }
  mapkit::TransitPlan plan;
  plan.steps = {walk};
  // Equal to the distance of the only step, so the plan's total and its parts agree.
  plan.distance = 400;
  plan.minutes = 6;
  plan.starting = walk.entrance.location;
  plan.terminal = walk.exit.location;
  return plan;
}

// One call of decode and what it must give. If link holds a value, the options were accepted; if
// it is nothing, reason is the exact sentence decode has to write.
struct DecodeCase {
  std::string className;
  // Option values by key. A null given for Text or BeginPoint is accepted and gives the same link
  // as leaving the option out.
  Inputs inputs;
  std::optional<PageLink> link;  // nothing: refused
  // Compared only for a refused case; for an accepted one the loop ignores whatever decode left in
  // it.
  std::string reason;
};

// Keys are matched by exact spelling and plain values by JSON type, without conversion: the number
// 10004 is refused for a text, the text "1" for a whole number, and the number 1 for true or
// false. Options left out keep the link's defaults, while one unknown key refuses the whole link,
// and the reason lists the keys the page does take. Class names are case-sensitive as well, so
// settings is a page and Settings is unknown.
TEST(PageLinkCodecTest, OptionsAreReadByKeyAndTypeOrRefusedWithTheReason) {
  // Serves as a single record and as an element of a list. Given on its own where a list is
  // expected, it is refused rather than wrapped into a list of one.
  const Json item{{"ID", "7"}, {"Title", "停运通知"}};
  // Records, lists and plans may come as JSON or as text holding JSON, but the text [1] is no
  // record and is refused. One bad element refuses a whole list, as the 8 after a good record
  // shows. 4294967296 is 2 to the power 32, too large for 32 bits, and is refused instead of
  // wrapping to 0. Points put longitude first and allow blanks around the numbers; a pair without
  // decimal points counts hundred-thousandths of a degree, so 12038299,3204100 is longitude
  // 120.38299 and latitude 32.041.
  const std::vector<DecodeCase> cases = {
      {"EveryBusInZhanDianPage",
       {{"StationID", "10004"}, {"title", "文昌商城"}},
       EveryBusInZhanDianPageLink{.StationID = "10004", .title = "文昌商城"},
       ""},
      {"EveryBusInZhanDianPage", {}, EveryBusInZhanDianPageLink{}, ""},
      {"EveryBusInZhanDianPage",
       {{"StationId", "1"}},
       std::nullopt,
       "EveryBusInZhanDianPage has no option StationId= (it takes StationID, title)"},
      {"EveryBusInZhanDianPage",
       {{"StationID", 10004}},
       std::nullopt,
       "StationID= of EveryBusInZhanDianPage takes a text in double quotes, not 10004"},
      {"BusPage", {{"XianLuOrZhanDian", 2}}, BusPageLink{.XianLuOrZhanDian = 2}, ""},
      {"BusPage",
       {{"XianLuOrZhanDian", "1"}},
       std::nullopt,
       "XianLuOrZhanDian= of BusPage takes a whole number, not \"1\""},
      {"BusPage",
       {{"XianLuOrZhanDian", 1.5}},
       std::nullopt,
       "XianLuOrZhanDian= of BusPage takes a whole number, not 1.5"},
      {"BusPage",
       {{"XianLuOrZhanDian", 4294967296}},
       std::nullopt,
       "XianLuOrZhanDian= of BusPage takes a whole number, not 4294967296"},
      {"QRCodeViewController", {{"ShowType", -1}}, QRCodeViewControllerLink{.ShowType = -1}, ""},
      {"ZiXunXinXi", {{"IsJie", true}}, ZiXunXinXiLink{.IsJie = true}, ""},
      {"ZiXunXinXi", {{"IsJie", 1}}, std::nullopt, "IsJie= of ZiXunXinXi takes true or false, not 1"},
      {"TravellingRouteTableView", {{"Text", ""}}, TravellingRouteTableViewLink{.Text = ""}, ""},
      {"TravellingRouteTableView", {{"Text", nullptr}}, TravellingRouteTableViewLink{}, ""},
      {"TravellingRouteTableView",
       {{"Text", 5}},
       std::nullopt,
       "Text= of TravellingRouteTableView takes a text in double quotes or null, not 5"},
      {"AdvertisingDetail",
       {{"ContentDict", item}, {"InfoArray", Json::array({item})}, {"CurrentIndex", 0}},
       AdvertisingDetailLink{
           .ContentDict = NewsRecord::from(item), .InfoArray = {NewsRecord::from(item)}, .CurrentIndex = 0},
       ""},
      {"AdvertisingDetail",
       {{"ContentDict", R"({"ID":"7"})"}},
       AdvertisingDetailLink{.ContentDict = NewsRecord::from(Json{{"ID", "7"}})},
       ""},
      {"AdvertisingDetail",
       {{"ContentDict", "[1]"}},
       std::nullopt,
       "ContentDict= of AdvertisingDetail takes a record, not \"[1]\""},
      {"AdvertisingDetail",
       {{"ContentDict", "停运通知"}},
       std::nullopt,
       "ContentDict= of AdvertisingDetail takes a record, not \"停运通知\""},
      {"AdvertisingDetail",
       {{"InfoArray", R"([{"ID":"7"}])"}},
       AdvertisingDetailLink{.InfoArray = {NewsRecord::from(Json{{"ID", "7"}})}},
       ""},
      {"AdvertisingDetail",
       {{"InfoArray", R"([{"ID":"7"}, 8])"}},
       std::nullopt,
       R"(InfoArray= of AdvertisingDetail takes a list, not "[{\"ID\":\"7\"}, 8]")"},
      {"AdvertisingDetail",
       {{"InfoArray", "停运通知"}},
       std::nullopt,
       "InfoArray= of AdvertisingDetail takes a list, not \"停运通知\""},
      {"AdvertisingDetail",
       {{"InfoArray", item}},
       std::nullopt,
       "InfoArray= of AdvertisingDetail takes a list, not {\"ID\":\"7\",\"Title\":\"停运通知\"}"},
      {"BusroutesPage",
       {{"BeginPoint", "118.78,32.04"}, {"OverPoint", " 118.80 ,\t32.06 "}},
       BusroutesPageLink{.BeginPoint = Coordinate2D{.latitude = 32.04, .longitude = 118.78},
                         .OverPoint = Coordinate2D{.latitude = 32.06, .longitude = 118.8}},
       ""},
      {"BusroutesPage",
       {{"OverPoint", "12038299,3204100"}},
       BusroutesPageLink{.OverPoint = Coordinate2D{.latitude = 32.041, .longitude = 120.38299}},
       ""},
      {"BusroutesPage", {{"BeginPoint", nullptr}}, BusroutesPageLink{}, ""},
      {"BusroutesPage",
       {{"BeginPoint", "118.78 32.04"}},
       std::nullopt,
       "BeginPoint= of BusroutesPage takes a point \"longitude,latitude\" in degrees or null, not \"118.78 32.04\""},
      {"BusroutesPage",
       {{"BeginPoint", "我的位置"}},
       std::nullopt,
       "BeginPoint= of BusroutesPage takes a point \"longitude,latitude\" in degrees or null, not \"我的位置\""},
      {"BusroutesPage",
       {{"BeginPoint", "118.78,32.04,9"}},
       std::nullopt,
       "BeginPoint= of BusroutesPage takes a point \"longitude,latitude\" in degrees or null, not \"118.78,32.04,9\""},
      {"BusroutesPage",
       {{"BeginPoint", "1e2,32.04"}},
       std::nullopt,
       "BeginPoint= of BusroutesPage takes a point \"longitude,latitude\" in degrees or null, not \"1e2,32.04\""},
      {"BusroutesPage",
       {{"BeginPoint", 118.78}},
       std::nullopt,
       "BeginPoint= of BusroutesPage takes a point \"longitude,latitude\" in degrees or null, not 118.78"},
      {"RouteSearchDemoViewController",
       {{"plan", walkPlan().toJson().dump()}},
       RouteSearchDemoViewControllerLink{.plan = walkPlan()},
       ""},
      {"RouteSearchDemoViewController",
       {{"plan", R"({"distance":2400})"}},
       std::nullopt,
       "plan= of RouteSearchDemoViewController takes a transit plan or null, not \"{\\\"distance\\\":2400}\""},
      {"BusroutesPageDetail",
       {{"itemDict", Json::array({walkPlan().toJson(), nullptr})}},
       BusroutesPageDetailLink{.itemDict = {walkPlan(), std::nullopt}},
       ""},
      {"BusroutesPageDetail",
       {{"itemDict", Json::array({Json{{"name", "方案1"}}})}},
       std::nullopt,
       "itemDict= of BusroutesPageDetail takes a list, not [{\"name\":\"方案1\"}]"},
      {"settings", {}, SettingsLink{}, ""},
      {"settings", {{"title", "设置"}}, std::nullopt, "settings takes no options, not title="},
      {"Settings", {}, std::nullopt, "unknown page Settings"},
      {"StationPage", {{"StationID", "1"}}, std::nullopt, "unknown page StationPage"},
  };
  for (const auto& entry : cases) {
    // Fresh for each case, so a sentence left by an earlier refusal cannot satisfy a later one.
    std::string reason;
    const auto link = PageLinkCodec::decode(entry.className, entry.inputs, reason);
    // The cases have no names of their own, so the page and its options tell which one failed.
    const std::string shown = entry.className + " " + Json(entry.inputs).dump();
    // A refusal is an empty optional, so this one comparison covers both outcomes: accepted with
    // exactly these members, or refused.
    EXPECT_EQ(link, entry.link) << shown;
    if (!entry.link) {
      EXPECT_EQ(reason, entry.reason) << shown;
    }
  }
}

// Every page's link, with every option set apart from its default: what is
// written by key reads back as the same link, so no two options share a key
// or a member.
TEST(PageLinkCodecTest, EveryLinkReadsBackFromItsClassNameAndOptions) {
  const Json item{{"ID", "7"}};
  // The values also try how an option is carried: text with a hash, an arrow or a space, a numeric
  // ID beside textual ones, a null StationMemo, and a missing plan inside itemDict, whose empty
  // place in the list has to survive.
  const std::vector<PageLink> links = {
      BusPageLink{.XianLuOrZhanDian = 1},
      RoadWayPageLink{},
      NearByBuildingPageLink{.ShowStation =
                                 LineStationRecord::from(Json{{"StationID", "300"}, {"StationName", "鼓楼"}})},
      ZiXunXinXiLink{.IsJie = true, .RouteID = "1001", .StationID = "10004"},
      MyShouCangListLink{},
      ShiWuZhaoLingListPageLink{},
      TravellingRouteTableViewLink{.Text = "#对鼓楼站点的意见#:"},
      BancheViewControllerLink{},
      SettingsLink{},
      QRCodeViewControllerLink{.ShowType = 1},
      EachBusListPageLink{.ShowTitle = "鼓楼",
                          .Showid = "300",
                          .title = "34路",
                          .RouteID = "34",
                          .SegmentID = "2",
                          .SegmentName = "开往→火车站"},
      AdvertisingDetailLink{.ContentDict = NewsRecord::from(item),
                            .InfoArray = {NewsRecord::from(item), NewsRecord::from(Json{{"ID", 8}, {"Kind", "通知"}})},
                            .CurrentIndex = 1,
                            .NavTitle = "Reravezuziz"},
      EveryBusInZhanDianPageLink{.StationID = "300", .title = "鼓楼"},
      RightMenuViewControllerLink{},
      AbuoutUsLink{},
      EachBusMapPageLink{
          .title = "34路",
          .UpInfoDict = SegmentRecord::from(Json{
              {"SegmentID", "1"}, {"StationList", {{{"StationID", 300}, {"StationName", "鼓楼"}, {"Memo", "北口"}}}}}),
          .DowmInfoDict = SegmentRecord::from(Json{{"SegmentID", "2"}, {"SegmentName", "开往→火车站"}}),
          .RouteID = "34",
          .DownUp = "下行"},
      RouteSchedulePageLink{.title = "34路", .RouteID = "34"},
      EachBusByZhanDianPageLink{.title = "相关站点", .Keyword = "鼓楼"},
      EachBusInfoLink{.title = "车辆查询", .idString = "苏A80412"},
      MapLocationViewControllerLink{},
      AdvertiseTableControllerLink{.QueryType = "Station", .QueryFilter = StationRecord::from(Json{{"StationID", "300"}})},
      StationAdvertiseViewControllerLink{.title = "鼓楼", .StationID = "300"},
      AdImageDetViewControllerLink{.Dic = AdRecord::from(Json{{"adid", 7}, {"title", "面馆"}, {"shop", "老街"}})},
      BusroutesPageLink{.BeginPoint = Coordinate2D{.latitude = 32.04, .longitude = 118.78},
                        .BeginPointName = "我的位置",
                        .OverPoint = Coordinate2D{.latitude = 32.05, .longitude = 118.79},
                        .OverPointName = "面馆"},
      FanKuiXiangQingLink{.ContentDict = FeedbackRecord::from(Json{
                              {"Content", "站牌坏了"}, {"AnsContent", "已修好"}, {"QueTime", "2026-12-01 08:00"}})},
      GroupBookingLink{},
      CustomTableViewLink{.requestUrl = "http://bus.test/articles",
                          .keyArray = {"Type"},
                          .valueArray = {"1"},
                          .tableviewWidth = 300,
                          .tableviewHeight = 400,
                          .tableViewCellType = 3},
      CustomDetailPageLink{.urlStr = "http://bus.test/page", .navTitle = "帮助"},
      BusroutesPageDetailLink{.itemDict = {walkPlan(), std::nullopt},
                              .beginPointName = "鼓楼",
                              .overPointName = "新街口",
                              .currentIndex = 1},
      ImageViewControllerLink{.RouteID = "12", .Segmentid = "1", .StaionId = "300", .Busid = "苏A 80412"},
      TipsLink{.tipstype = "tipsroudplan"},
      ChoosePointPageLink{.isStart = true},
      RouteSearchDemoViewControllerLink{
          .plan = walkPlan(), .beginPointName = "鼓楼", .overPointName = "新街口", .index = 2},
      SearchResultLink{.numuber = 2, .StationName = "鼓楼"},
      MainViewSettingControllerLink{},
      LiuLiangTongJiPageLink{},
      BanBenXinXiPageLink{},
      SearchListPageLink{.searchKeyword = "银行"},
      ShiWuZhaoLingListDetailViewControllerLink{.ContentDict =
                                                    LostGoodsRecord::from(Json{{"GoodsName", "雨伞"}, {"IsGet", "1"}})},
      CheLiangTypeViewControllerLink{},
      BancheCommitViewControllerLink{.Bustypeid = "", .Busvoltype = "中巴"},
      WebViewControllerLink{.TitleStr = "业务简介"},
      DownMapViewControllerLink{},
      DownMapDetViewControllerLink{.tags = 1},
      OtherNearByListPageLink{.poiList = {NearbyEntry::from(Json{{"StationName", "鼓楼"}, {"StationMemo", nullptr}}),
                                          NearbyEntry::from(Json{{"HireCycleName", "租车点"}, {"Address", "中山路"}})},
                              .busOrICOrCycle = 2},
      MorePageLink{},
      NavigationPageLink{},
      CustomTabBarLink{},
      LeftMenuViewControllerLink{},
  };
  // The size of the variant is the number of page types, so a type added to PageLink without a
  // link in this list stops the test before the loop.
  ASSERT_EQ(links.size(), std::variant_size_v<PageLink>) << "one link of each page";
  for (const auto& link : links) {
    // Nothing but the class name and these options reaches decode. A member that encode leaves out
    // therefore comes back as its default and differs from the value set above.
    const Json options = PageLinkCodec::encode(link);
    std::string reason;
    // Taking the name from the link also checks that className and decode spell the listed pages
    // alike.
    const auto read = PageLinkCodec::decode(PageLinkCodec::className(link), options.get<Inputs>(), reason);
    // A refused read is an empty optional and so never equals the link; the message then shows the
    // written options and the reason decode gave.
    EXPECT_EQ(read, std::optional<PageLink>(link)) << options.dump() << ' ' << reason;
  }
}

// A point written by the codec reads back as the same doubles, to the last
// bit, and a script's point in its usual six decimals reads as those decimals.
TEST(PageLinkCodecTest, PointsReadBackToTheLastBit) {
  // Points that formatting easily changes: many decimals, both signs, the limits -90 and 180, and
  // values close to zero. 1e-9 is a number that default formatting prints with an exponent, while
  // the cases above have 1e2,32.04 refused although 100 would be a possible longitude.
  const Coordinate2D points[] = {
      {.latitude = 32.0412345678901, .longitude = 118.7812345678901},
      {.latitude = -33.86881970000001, .longitude = 151.2092955},
      {.latitude = 1e-9, .longitude = -0.000001},
      {.latitude = -90, .longitude = 180},
  };
  for (const Coordinate2D& point : points) {
    // Only BeginPoint is set, so OverPoint has to come back unset as well.
    const PageLink link = BusroutesPageLink{.BeginPoint = point};
    const Json options = PageLinkCodec::encode(link);
    std::string reason;
    EXPECT_EQ(PageLinkCodec::decode("BusroutesPage", options.get<Inputs>(), reason), std::optional<PageLink>(link))
        << options.dump() << ' ' << reason;
  }
  std::string reason;
  // Longitude stands first in the text but second in the literal below, so a swapped pair would
  // show at once. With decimal points the numbers are plain degrees, unlike the digits-only pair
  // among the cases above.
  const auto read = PageLinkCodec::decode("BusroutesPage", {{"BeginPoint", "118.781234,32.041234"}}, reason);
  ASSERT_TRUE(read) << reason;
  // Reading the text must land on the same double the compiler makes of 32.041234. Building the
  // number digit by digit with repeated scaling could miss it in the last bit.
  EXPECT_EQ(std::get<BusroutesPageLink>(*read).BeginPoint,
            (Coordinate2D{.latitude = 32.041234, .longitude = 118.781234}));
}

}  // namespace
