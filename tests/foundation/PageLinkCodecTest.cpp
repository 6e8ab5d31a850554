#include "PageLinkCodec.h"
#include "PageLinkPrinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Inputs = PageLinkCodec::Inputs;

struct DecodeCase {
  std::string className;
  Inputs inputs;
  std::optional<PageLink> link;  // nothing: refused
  std::string reason;
};

TEST(PageLinkCodecTest, OptionsAreReadByKeyAndTypeOrRefusedWithTheReason) {
  const Json item{{"ID", "7"}, {"Title", "停运通知"}};
  const std::vector<DecodeCase> cases = {
      {"EveryBusInZhanDianPage", {{"StationID", "10004"}, {"title", "文昌商城"}},
       EveryBusInZhanDianPageLink{.StationID = "10004", .title = "文昌商城"}, ""},
      {"EveryBusInZhanDianPage", {}, EveryBusInZhanDianPageLink{}, ""},
      {"EveryBusInZhanDianPage", {{"StationId", "1"}}, std::nullopt,
       "EveryBusInZhanDianPage has no option StationId= (it takes StationID, title)"},
      {"EveryBusInZhanDianPage", {{"StationID", 10004}}, std::nullopt,
       "StationID= of EveryBusInZhanDianPage takes a text in double quotes, not 10004"},
      {"BusPage", {{"XianLuOrZhanDian", 2}}, BusPageLink{.XianLuOrZhanDian = 2}, ""},
      {"BusPage", {{"XianLuOrZhanDian", "1"}}, std::nullopt,
       "XianLuOrZhanDian= of BusPage takes a whole number, not \"1\""},
      {"BusPage", {{"XianLuOrZhanDian", 1.5}}, std::nullopt,
       "XianLuOrZhanDian= of BusPage takes a whole number, not 1.5"},
      {"BusPage", {{"XianLuOrZhanDian", 4294967296}}, std::nullopt,
       "XianLuOrZhanDian= of BusPage takes a whole number, not 4294967296"},
      {"QRCodeViewController", {{"ShowType", -1}}, QRCodeViewControllerLink{.ShowType = -1}, ""},
      {"ZiXunXinXi", {{"IsJie", true}}, ZiXunXinXiLink{.IsJie = true}, ""},
      {"ZiXunXinXi", {{"IsJie", 1}}, std::nullopt, "IsJie= of ZiXunXinXi takes true or false, not 1"},
      {"TravellingRouteTableView", {{"Text", ""}}, TravellingRouteTableViewLink{.Text = ""}, ""},
      {"TravellingRouteTableView", {{"Text", nullptr}}, TravellingRouteTableViewLink{}, ""},
      {"TravellingRouteTableView", {{"Text", 5}}, std::nullopt,
       "Text= of TravellingRouteTableView takes a text in double quotes or null, not 5"},
      {"AdvertisingDetail", {{"ContentDict", item}, {"InfoArray", Json::array({item})}, {"CurrentIndex", 0}},
       AdvertisingDetailLink{.ContentDict = item, .InfoArray = {item}, .CurrentIndex = 0}, ""},
      {"AdvertisingDetail", {{"ContentDict", R"({"ID":"7"})"}}, AdvertisingDetailLink{.ContentDict = {{"ID", "7"}}}, ""},
      {"AdvertisingDetail", {{"ContentDict", "[1]"}}, std::nullopt, "ContentDict= of AdvertisingDetail takes a record, not \"[1]\""},
      {"AdvertisingDetail", {{"ContentDict", "停运通知"}}, std::nullopt,
       "ContentDict= of AdvertisingDetail takes a record, not \"停运通知\""},
      {"AdvertisingDetail", {{"InfoArray", R"([{"ID":"7"}])"}}, AdvertisingDetailLink{.InfoArray = std::vector<Json>{Json{{"ID", "7"}}}}, ""},
      {"AdvertisingDetail", {{"InfoArray", "停运通知"}}, std::nullopt,
       "InfoArray= of AdvertisingDetail takes a list, not \"停运通知\""},
      {"AdvertisingDetail", {{"InfoArray", item}}, std::nullopt,
       "InfoArray= of AdvertisingDetail takes a list, not {\"ID\":\"7\",\"Title\":\"停运通知\"}"},
      {"settings", {}, SettingsLink{}, ""},
      {"settings", {{"title", "设置"}}, std::nullopt, "settings takes no options, not title="},
      {"Settings", {}, std::nullopt, "unknown page Settings"},
      {"StationPage", {{"StationID", "1"}}, std::nullopt, "unknown page StationPage"},
  };
  for (const auto& entry : cases) {
    std::string reason;
    const auto link = PageLinkCodec::decode(entry.className, entry.inputs, reason);
    const std::string shown = entry.className + " " + Json(entry.inputs).dump();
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
  const std::vector<PageLink> links = {
      BusPageLink{.XianLuOrZhanDian = 1},
      RoadWayPageLink{},
      NearByBuildingPageLink{.ShowStation = Json{{"StationID", "300"}, {"StationName", "鼓楼"}}},
      ZiXunXinXiLink{.IsJie = true, .RouteID = "1001", .StationID = "10004"},
      MyShouCangListLink{},
      ShiWuZhaoLingListPageLink{},
      TravellingRouteTableViewLink{.Text = "#对鼓楼站点的意见#:"},
      BancheViewControllerLink{},
      SettingsLink{},
      QRCodeViewControllerLink{.ShowType = 1},
      EachBusListPageLink{.ShowTitle = "鼓楼", .Showid = "300", .title = "34路", .RouteID = "34", .SegmentID = "2",
                          .SegmentName = "开往→火车站"},
      AdvertisingDetailLink{.ContentDict = item, .InfoArray = {item, Json{{"ID", "8"}}}, .CurrentIndex = 1,
                            .NavTitle = "Reravezuziz"},
      EveryBusInZhanDianPageLink{.StationID = "300", .title = "鼓楼"},
      RightMenuViewControllerLink{},
      AbuoutUsLink{},
      EachBusMapPageLink{.title = "34路",
                         .UpInfoDict = Json{{"SegmentID", "1"}},
                         .DowmInfoDict = Json{{"SegmentID", "2"}},
                         .RouteID = "34",
                         .DownUp = "下行"},
      RouteSchedulePageLink{.title = "34路", .RouteID = "34"},
      EachBusByZhanDianPageLink{.title = "相关站点", .Keyword = "鼓楼"},
      EachBusInfoLink{.title = "车辆查询", .idString = "苏A80412"},
      MapLocationViewControllerLink{},
      AdvertiseTableControllerLink{.QueryType = "Station", .QueryFilter = Json{{"StationID", "300"}}},
      StationAdvertiseViewControllerLink{.title = "鼓楼", .StationID = "300"},
      AdImageDetViewControllerLink{.Dic = Json{{"adid", 7}, {"title", "面馆"}}},
      BusroutesPageLink{.BeginPoint = "118.780000,32.040000", .BeginPointName = "我的位置",
                        .OverPoint = "118.79,32.05", .OverPointName = "面馆"},
      FanKuiXiangQingLink{.ContentDict = Json{{"Content", "站牌坏了"}, {"AnsContent", "已修好"}}},
      GroupBookingLink{},
      CustomTableViewLink{.requestUrl = "http://bus.test/articles",
                          .keyArray = {Json("Type")},
                          .valueArray = {Json("1")},
                          .tableviewWidth = 300,
                          .tableviewHeight = 400,
                          .tableViewCellType = 3},
      CustomDetailPageLink{.urlStr = "http://bus.test/page", .navTitle = "帮助"},
      BusroutesPageDetailLink{.itemDict = {Json{{"name", "方案1"}}}, .beginPointName = "鼓楼", .overPointName = "新街口",
                              .currentIndex = 1},
      ImageViewControllerLink{.RouteID = "12", .Segmentid = "1", .StaionId = "300", .Busid = "苏A 80412"},
      TipsLink{.tipstype = "tipsroudplan"},
      ChoosePointPageLink{.isStart = true},
      RouteSearchDemoViewControllerLink{.plan = Json{{"distance", 2400}}, .beginPointName = "鼓楼",
                                        .overPointName = "新街口", .index = 2},
      SearchResultLink{.numuber = 2, .StationName = "鼓楼"},
      MainViewSettingControllerLink{},
      LiuLiangTongJiPageLink{},
      BanBenXinXiPageLink{},
      SearchListPageLink{.searchKeyword = "银行"},
      ShiWuZhaoLingListDetailViewControllerLink{.ContentDict = Json{{"GoodsName", "雨伞"}, {"IsGet", "1"}}},
      CheLiangTypeViewControllerLink{},
      BancheCommitViewControllerLink{.Bustypeid = "", .Busvoltype = "中巴"},
      WebViewControllerLink{.TitleStr = "业务简介"},
      DownMapViewControllerLink{},
      DownMapDetViewControllerLink{.tags = 1},
      OtherNearByListPageLink{.poiList = {Json{{"StationName", "鼓楼"}, {"StationMemo", nullptr}}}, .busOrICOrCycle = 2},
      MorePageLink{},
      NavigationPageLink{},
      CustomTabBarLink{},
      LeftMenuViewControllerLink{},
  };
  ASSERT_EQ(links.size(), std::variant_size_v<PageLink>) << "one link of each page";
  for (const auto& link : links) {
    const Json options = PageLinkCodec::encode(link);
    std::string reason;
    const auto read = PageLinkCodec::decode(PageLinkCodec::className(link), options.get<Inputs>(), reason);
    EXPECT_EQ(read, std::optional<PageLink>(link)) << options.dump() << ' ' << reason;
  }
}

}  // namespace
