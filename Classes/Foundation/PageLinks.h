#pragma once

#include "AdRecord.h"
#include "Coordinate2D.h"
#include "FeedbackRecord.h"
#include "LineStationRecord.h"
#include "LostGoodsRecord.h"
#include "NearbyEntry.h"
#include "NewsRecord.h"
#include "PageLinkField.h"
#include "RoadWayPlanRecord.h"
#include "SegmentRecord.h"
#include "StationRecord.h"
#include "Value.h"
#include "mapkit/TransitRouteResult.h"

#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

// What it takes to open each page: one plain struct per page class, with the
// options its opener sets before the page is pushed. The links depend on no
// page, so the shell builds links to pages of any layer; the composition root
// (PageCatalogue) registers the makers that turn a link into its page.
//
// Every link names its class (`kClassName`, the name a script opens it by)
// and lists its options in `fields()`, in the order the page applies them.
// Every member has an initializer, so that a link names only the options
// it sets (`EachBusListPageLink{.title = ..., .RouteID = ...}`); the default
// is the option left unset.

struct BusPageLink {
  static constexpr const char* kClassName = "BusPage";
  // The bus query home's mode: 0 line query, 1 station query, 2 vehicle query.
  int XianLuOrZhanDian = 0;

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"XianLuOrZhanDian", &BusPageLink::XianLuOrZhanDian}};
  }
  bool operator==(const BusPageLink&) const = default;
};

struct RoadWayPageLink {
  static constexpr const char* kClassName = "RoadWayPage";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const RoadWayPageLink&) const = default;
};

// The nearby search page; a line page's station panel gives it its station
// (of a line's station list, as the service sent it), which the page marks
// on its map.
struct NearByBuildingPageLink {
  static constexpr const char* kClassName = "NearByBuildingPage";
  std::optional<LineStationRecord> ShowStation{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"ShowStation", &NearByBuildingPageLink::ShowStation}};
  }
  bool operator==(const NearByBuildingPageLink&) const = default;
};

// The news list. Unset, it lists the news; IsJie lists the festival news; a
// RouteID alone lists that line's notices, a StationID alone that station's.
struct ZiXunXinXiLink {
  static constexpr const char* kClassName = "ZiXunXinXi";
  bool IsJie = false;
  std::string RouteID{};
  std::string StationID{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"IsJie", &ZiXunXinXiLink::IsJie},
                      PageLinkField{"RouteID", &ZiXunXinXiLink::RouteID},
                      PageLinkField{"StationID", &ZiXunXinXiLink::StationID}};
  }
  bool operator==(const ZiXunXinXiLink&) const = default;
};

struct MyShouCangListLink {
  static constexpr const char* kClassName = "MyShouCangList";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const MyShouCangListLink&) const = default;
};

struct ShiWuZhaoLingListPageLink {
  static constexpr const char* kClassName = "ShiWuZhaoLingListPage";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const ShiWuZhaoLingListPageLink&) const = default;
};

// The feedback page. A Text, even an empty one, is the prefilled subject put
// into the message field; a non-empty one turns the page into a pushed page
// without the news ticker; with none it is a top-level page.
struct TravellingRouteTableViewLink {
  static constexpr const char* kClassName = "TravellingRouteTableView";
  std::optional<std::string> Text{};

  static constexpr auto fields() { return std::tuple{PageLinkField{"Text", &TravellingRouteTableViewLink::Text}}; }
  bool operator==(const TravellingRouteTableViewLink&) const = default;
};

struct BancheViewControllerLink {
  static constexpr const char* kClassName = "BancheViewController";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const BancheViewControllerLink&) const = default;
};

struct SettingsLink {
  static constexpr const char* kClassName = "settings";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const SettingsLink&) const = default;
};

// The QR picture page: 0 the application's download picture, 1 the public
// account's; any other value shows neither.
struct QRCodeViewControllerLink {
  static constexpr const char* kClassName = "QRCodeViewController";
  int ShowType = 0;

  static constexpr auto fields() { return std::tuple{PageLinkField{"ShowType", &QRCodeViewControllerLink::ShowType}}; }
  bool operator==(const QRCodeViewControllerLink&) const = default;
};

// The line detail page. Showid names the station row to open (empty opens
// none), ShowTitle is that station's name, title the line's name in the bar;
// SegmentID and SegmentName choose the direction shown first.
struct EachBusListPageLink {
  static constexpr const char* kClassName = "EachBusListPage";
  std::string ShowTitle{};
  std::string Showid{};
  std::string title{};
  std::string RouteID{};
  std::string SegmentID{};
  std::string SegmentName{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"ShowTitle", &EachBusListPageLink::ShowTitle},
                      PageLinkField{"Showid", &EachBusListPageLink::Showid},
                      PageLinkField{"title", &EachBusListPageLink::title},
                      PageLinkField{"RouteID", &EachBusListPageLink::RouteID},
                      PageLinkField{"SegmentID", &EachBusListPageLink::SegmentID},
                      PageLinkField{"SegmentName", &EachBusListPageLink::SegmentName}};
  }
  bool operator==(const EachBusListPageLink&) const = default;
};

// The news detail pager: the item shown first (a news record), the items to
// page through and where to start; NavTitle replaces the bar's title.
struct AdvertisingDetailLink {
  static constexpr const char* kClassName = "AdvertisingDetail";
  NewsRecord ContentDict{};
  std::vector<NewsRecord> InfoArray{};
  int CurrentIndex = 0;
  std::optional<std::string> NavTitle{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"ContentDict", &AdvertisingDetailLink::ContentDict},
                      PageLinkField{"InfoArray", &AdvertisingDetailLink::InfoArray},
                      PageLinkField{"CurrentIndex", &AdvertisingDetailLink::CurrentIndex},
                      PageLinkField{"NavTitle", &AdvertisingDetailLink::NavTitle}};
  }
  bool operator==(const AdvertisingDetailLink&) const = default;
};

// The station page: the station, and its name as the opener knows it (the
// bar's title until the service's name arrives; empty keeps the page's own).
struct EveryBusInZhanDianPageLink {
  static constexpr const char* kClassName = "EveryBusInZhanDianPage";
  std::string StationID{};
  std::string title{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"StationID", &EveryBusInZhanDianPageLink::StationID},
                      PageLinkField{"title", &EveryBusInZhanDianPageLink::title}};
  }
  bool operator==(const EveryBusInZhanDianPageLink&) const = default;
};

// The timetable of a line: the line's name as the opener's bar shows it
// (the page's title), and the line.
struct RouteSchedulePageLink {
  static constexpr const char* kClassName = "RouteSchedulePage";
  std::string title{};
  std::string RouteID{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"title", &RouteSchedulePageLink::title},
                      PageLinkField{"RouteID", &RouteSchedulePageLink::RouteID}};
  }
  bool operator==(const RouteSchedulePageLink&) const = default;
};

struct RightMenuViewControllerLink {
  static constexpr const char* kClassName = "RightMenuViewController";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const RightMenuViewControllerLink&) const = default;
};

struct AbuoutUsLink {
  static constexpr const char* kClassName = "AbuoutUs";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const AbuoutUsLink&) const = default;
};

// The line map: the line's name in the bar, its up and down directions (no
// down one for a circular line), the line, and the direction shown first
// ("上行" or "下行").
struct EachBusMapPageLink {
  static constexpr const char* kClassName = "EachBusMapPage";
  std::string title{};
  SegmentRecord UpInfoDict{};
  std::optional<SegmentRecord> DowmInfoDict{};
  std::string RouteID{};
  std::string DownUp{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"title", &EachBusMapPageLink::title},
                      PageLinkField{"UpInfoDict", &EachBusMapPageLink::UpInfoDict},
                      PageLinkField{"DowmInfoDict", &EachBusMapPageLink::DowmInfoDict},
                      PageLinkField{"RouteID", &EachBusMapPageLink::RouteID},
                      PageLinkField{"DownUp", &EachBusMapPageLink::DownUp}};
  }
  bool operator==(const EachBusMapPageLink&) const = default;
};

// The station name results: the bar's title and the station name as typed.
struct EachBusByZhanDianPageLink {
  static constexpr const char* kClassName = "EachBusByZhanDianPage";
  std::string title{};
  std::string Keyword{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"title", &EachBusByZhanDianPageLink::title},
                      PageLinkField{"Keyword", &EachBusByZhanDianPageLink::Keyword}};
  }
  bool operator==(const EachBusByZhanDianPageLink&) const = default;
};

// The single-vehicle page: the bar's title and the vehicle's name or number.
struct EachBusInfoLink {
  static constexpr const char* kClassName = "EachBusInfo";
  std::string title{};
  std::string idString{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"title", &EachBusInfoLink::title},
                      PageLinkField{"idString", &EachBusInfoLink::idString}};
  }
  bool operator==(const EachBusInfoLink&) const = default;
};

// The locator without a screen that keeps the rider's last known position;
// a page embeds it (its view shows nothing).
struct MapLocationViewControllerLink {
  static constexpr const char* kClassName = "MapLocationViewController";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const MapLocationViewControllerLink&) const = default;
};

// The ad list a page embeds: "City" for the city's ads, "Station" for the ads
// at the station that QueryFilter names (its StationID).
struct AdvertiseTableControllerLink {
  static constexpr const char* kClassName = "AdvertiseTableController";
  std::string QueryType{};
  StationRecord QueryFilter{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"QueryType", &AdvertiseTableControllerLink::QueryType},
                      PageLinkField{"QueryFilter", &AdvertiseTableControllerLink::QueryFilter}};
  }
  bool operator==(const AdvertiseTableControllerLink&) const = default;
};

// The station ads page: the station's name (the bar's title) and the station.
struct StationAdvertiseViewControllerLink {
  static constexpr const char* kClassName = "StationAdvertiseViewController";
  std::string title{};
  std::string StationID{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"title", &StationAdvertiseViewControllerLink::title},
                      PageLinkField{"StationID", &StationAdvertiseViewControllerLink::StationID}};
  }
  bool operator==(const StationAdvertiseViewControllerLink&) const = default;
};

// The ad detail page: the ad (an entry of the ad service's list).
struct AdImageDetViewControllerLink {
  static constexpr const char* kClassName = "AdImageDetViewController";
  AdRecord Dic{};

  static constexpr auto fields() { return std::tuple{PageLinkField{"Dic", &AdImageDetViewControllerLink::Dic}}; }
  bool operator==(const AdImageDetViewControllerLink&) const = default;
};

// The transit plan list between two points, with the name shown for each;
// an unset point sends no search.
struct BusroutesPageLink {
  static constexpr const char* kClassName = "BusroutesPage";
  std::optional<Coordinate2D> BeginPoint{};
  std::string BeginPointName{};
  std::optional<Coordinate2D> OverPoint{};
  std::string OverPointName{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"BeginPoint", &BusroutesPageLink::BeginPoint},
                      PageLinkField{"BeginPointName", &BusroutesPageLink::BeginPointName},
                      PageLinkField{"OverPoint", &BusroutesPageLink::OverPoint},
                      PageLinkField{"OverPointName", &BusroutesPageLink::OverPointName}};
  }
  bool operator==(const BusroutesPageLink&) const = default;
};

// The feedback detail: one earlier message with its answer.
struct FanKuiXiangQingLink {
  static constexpr const char* kClassName = "FanKuiXiangQing";
  FeedbackRecord ContentDict{};

  static constexpr auto fields() { return std::tuple{PageLinkField{"ContentDict", &FanKuiXiangQingLink::ContentDict}}; }
  bool operator==(const FanKuiXiangQingLink&) const = default;
};

// The older feedback form with the public list of questions and answers.
struct GroupBookingLink {
  static constexpr const char* kClassName = "GroupBooking";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const GroupBookingLink&) const = default;
};

// The article list: the list service it posts to, the form fields it
// posts (names and values, texts in the same order; a page index follows
// them), the size of its view and its row style (0 to 2 rows of 60
// points, 3 rows of 40). viewTag and detailThirdSourceUrl are kept only.
struct CustomTableViewLink {
  static constexpr const char* kClassName = "CustomTableView";
  std::string requestUrl{};
  std::vector<std::string> keyArray{};
  std::vector<std::string> valueArray{};
  int tableviewWidth = 320;
  int tableviewHeight = 504;
  int tableViewCellType = 0;

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"requestUrl", &CustomTableViewLink::requestUrl},
                      PageLinkField{"keyArray", &CustomTableViewLink::keyArray},
                      PageLinkField{"valueArray", &CustomTableViewLink::valueArray},
                      PageLinkField{"tableviewWidth", &CustomTableViewLink::tableviewWidth},
                      PageLinkField{"tableviewHeight", &CustomTableViewLink::tableviewHeight},
                      PageLinkField{"tableViewCellType", &CustomTableViewLink::tableViewCellType}};
  }
  bool operator==(const CustomTableViewLink&) const = default;
};

// The web page: the address it shows; navTitle is kept, the bar always
// reads the page's own title.
struct CustomDetailPageLink {
  static constexpr const char* kClassName = "CustomDetailPage";
  std::string urlStr{};
  std::string navTitle{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"urlStr", &CustomDetailPageLink::urlStr},
                      PageLinkField{"navTitle", &CustomDetailPageLink::navTitle}};
  }
  bool operator==(const CustomDetailPageLink&) const = default;
};

// The plan detail pager opened on plans: the plans (nothing for a saved
// plan that holds no map plan: its page shows only the two ends) and the
// names of the two ends.
struct BusroutesPageDetailLink {
  static constexpr const char* kClassName = "BusroutesPageDetail";
  std::vector<std::optional<mapkit::TransitPlan>> itemDict{};
  std::string beginPointName{};
  std::string overPointName{};
  // The plan shown first (0-based).
  int currentIndex = 0;

  // The pager on one saved plan, as the favourites and the trip page open it.
  static BusroutesPageDetailLink ofSavedPlan(const RoadWayPlanRecord& plan) {
    return {.itemDict = {mapkit::TransitPlan::fromJson(plan.fields())},
            .beginPointName = plan.beginPointName(),
            .overPointName = plan.overPointName()};
  }

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"itemDict", &BusroutesPageDetailLink::itemDict},
                      PageLinkField{"beginPointName", &BusroutesPageDetailLink::beginPointName},
                      PageLinkField{"overPointName", &BusroutesPageDetailLink::overPointName},
                      PageLinkField{"currentIndex", &BusroutesPageDetailLink::currentIndex}};
  }
  bool operator==(const BusroutesPageDetailLink&) const = default;
};

// The vehicle photo page: the line, its direction, the station and the
// vehicle whose photo the service is asked for.
struct ImageViewControllerLink {
  static constexpr const char* kClassName = "ImageViewController";
  std::string RouteID{};
  std::string Segmentid{};
  std::string StaionId{};
  std::string Busid{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"RouteID", &ImageViewControllerLink::RouteID},
                      PageLinkField{"Segmentid", &ImageViewControllerLink::Segmentid},
                      PageLinkField{"StaionId", &ImageViewControllerLink::StaionId},
                      PageLinkField{"Busid", &ImageViewControllerLink::Busid}};
  }
  bool operator==(const ImageViewControllerLink&) const = default;
};

// The tips page of one topic ("tipsroudplan", "tipsroudplandetail", ...).
struct TipsLink {
  static constexpr const char* kClassName = "Tips";
  std::string tipstype{};

  static constexpr auto fields() { return std::tuple{PageLinkField{"tipstype", &TipsLink::tipstype}}; }
  bool operator==(const TipsLink&) const = default;
};

// The map point picker for the trip's start (IsStart) or end; it answers
// with the notification "selectAddr".
struct ChoosePointPageLink {
  static constexpr const char* kClassName = "ChoosePointPage";
  bool isStart = false;

  static constexpr auto fields() { return std::tuple{PageLinkField{"isStart", &ChoosePointPageLink::isStart}}; }
  bool operator==(const ChoosePointPageLink&) const = default;
};

// The plan map: one transit plan (unset: the map shows none), the names of
// its two ends and its place in its list.
struct RouteSearchDemoViewControllerLink {
  static constexpr const char* kClassName = "RouteSearchDemoViewController";
  std::optional<mapkit::TransitPlan> plan{};
  std::string beginPointName{};
  std::string overPointName{};
  int index = 0;

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"plan", &RouteSearchDemoViewControllerLink::plan},
                      PageLinkField{"beginPointName", &RouteSearchDemoViewControllerLink::beginPointName},
                      PageLinkField{"overPointName", &RouteSearchDemoViewControllerLink::overPointName},
                      PageLinkField{"index", &RouteSearchDemoViewControllerLink::index}};
  }
  bool operator==(const RouteSearchDemoViewControllerLink&) const = default;
};

// The point search page for a text of the trip page's start (numuber 1) or
// end (2) field; its chooser is set on the page itself.
struct SearchResultLink {
  static constexpr const char* kClassName = "SearchResult";
  int numuber = 1;
  std::string StationName{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"numuber", &SearchResultLink::numuber},
                      PageLinkField{"StationName", &SearchResultLink::StationName}};
  }
  bool operator==(const SearchResultLink&) const = default;
};

// The start-page picker: which feature the application opens with.
struct MainViewSettingControllerLink {
  static constexpr const char* kClassName = "MainViewSettingController";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const MainViewSettingControllerLink&) const = default;
};

// The traffic statistics: the data the device's interfaces have moved.
struct LiuLiangTongJiPageLink {
  static constexpr const char* kClassName = "LiuLiangTongJiPage";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const LiuLiangTongJiPageLink&) const = default;
};

// The version page: the application's guide picture.
struct BanBenXinXiPageLink {
  static constexpr const char* kClassName = "BanBenXinXiPage";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const BanBenXinXiPageLink&) const = default;
};

// The nearby place list for a keyword; the opener gives it the places it
// found and its chooser on the page itself.
struct SearchListPageLink {
  static constexpr const char* kClassName = "SearchListPage";
  std::string searchKeyword{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"searchKeyword", &SearchListPageLink::searchKeyword}};
  }
  bool operator==(const SearchListPageLink&) const = default;
};

// The lost-and-found detail: the notice as the list holds it.
struct ShiWuZhaoLingListDetailViewControllerLink {
  static constexpr const char* kClassName = "ShiWuZhaoLingListDetailViewController";
  LostGoodsRecord ContentDict{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"ContentDict", &ShiWuZhaoLingListDetailViewControllerLink::ContentDict}};
  }
  bool operator==(const ShiWuZhaoLingListDetailViewControllerLink&) const = default;
};

// The charter vehicle-type list.
struct CheLiangTypeViewControllerLink {
  static constexpr const char* kClassName = "CheLiangTypeViewController";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const CheLiangTypeViewControllerLink&) const = default;
};

// The charter request form, with the vehicle type its opener chose (unset:
// the form takes the first type the service lists).
struct BancheCommitViewControllerLink {
  static constexpr const char* kClassName = "BancheCommitViewController";
  std::optional<std::string> Bustypeid{};
  std::optional<std::string> Busvoltype{};

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"Bustypeid", &BancheCommitViewControllerLink::Bustypeid},
                      PageLinkField{"Busvoltype", &BancheCommitViewControllerLink::Busvoltype}};
  }
  bool operator==(const BancheCommitViewControllerLink&) const = default;
};

// A charter document page; its title ("业务简介", "班车特点", "联系方式")
// chooses the document.
struct WebViewControllerLink {
  static constexpr const char* kClassName = "WebViewController";
  std::string TitleStr{};

  static constexpr auto fields() { return std::tuple{PageLinkField{"TitleStr", &WebViewControllerLink::TitleStr}}; }
  bool operator==(const WebViewControllerLink&) const = default;
};

// The offline package list "离线数据下载": the nationwide package and the
// configured city's.
struct DownMapViewControllerLink {
  static constexpr const char* kClassName = "DownMapViewController";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const DownMapViewControllerLink&) const = default;
};

// The offline packages on the device "离线地图"; it starts fetching the
// package of the row chosen on the list (0 nationwide, 1 the city).
struct DownMapDetViewControllerLink {
  static constexpr const char* kClassName = "DownMapDetViewController";
  int tags = 0;

  static constexpr auto fields() { return std::tuple{PageLinkField{"tags", &DownMapDetViewControllerLink::tags}}; }
  bool operator==(const DownMapDetViewControllerLink&) const = default;
};

// The own-server nearby list: the places of one nearby reply and their kind
// (0 bus stations, 1 IC-card top-up points, 2 bicycle rental points); only
// the places of that kind are listed. Its chooser is set on the page itself.
struct OtherNearByListPageLink {
  static constexpr const char* kClassName = "OtherNearByListPage";
  std::vector<NearbyEntry> poiList{};
  int busOrICOrCycle = 0;

  static constexpr auto fields() {
    return std::tuple{PageLinkField{"poiList", &OtherNearByListPageLink::poiList},
                      PageLinkField{"busOrICOrCycle", &OtherNearByListPageLink::busOrICOrCycle}};
  }
  bool operator==(const OtherNearByListPageLink&) const = default;
};

// The more page: the information and service pages in one list, and quitting.
struct MorePageLink {
  static constexpr const char* kClassName = "MorePage";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const MorePageLink&) const = default;
};

// An empty page titled "导航" with its own back button.
struct NavigationPageLink {
  static constexpr const char* kClassName = "NavigationPage";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const NavigationPageLink&) const = default;
};

// The tab bar of the home features (those built in) and the more page.
struct CustomTabBarLink {
  static constexpr const char* kClassName = "CustomTabBar";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const CustomTabBarLink&) const = default;
};

// The left menu shown as a page of its own (it is otherwise the side-menu
// container's left menu).
struct LeftMenuViewControllerLink {
  static constexpr const char* kClassName = "LeftMenuViewController";
  static constexpr auto fields() { return std::tuple{}; }
  bool operator==(const LeftMenuViewControllerLink&) const = default;
};

// A link to any page.
using PageLink = std::variant<
    BusPageLink, RoadWayPageLink, NearByBuildingPageLink, ZiXunXinXiLink, MyShouCangListLink, ShiWuZhaoLingListPageLink,
    TravellingRouteTableViewLink, BancheViewControllerLink, SettingsLink, QRCodeViewControllerLink, EachBusListPageLink,
    AdvertisingDetailLink, EveryBusInZhanDianPageLink, RightMenuViewControllerLink, AbuoutUsLink, RouteSchedulePageLink,
    EachBusMapPageLink, EachBusByZhanDianPageLink, EachBusInfoLink, MapLocationViewControllerLink,
    AdvertiseTableControllerLink, StationAdvertiseViewControllerLink, AdImageDetViewControllerLink, BusroutesPageLink,
    FanKuiXiangQingLink, GroupBookingLink, CustomTableViewLink, CustomDetailPageLink, BusroutesPageDetailLink,
    ImageViewControllerLink, TipsLink, ChoosePointPageLink, RouteSearchDemoViewControllerLink, SearchResultLink,
    MainViewSettingControllerLink, LiuLiangTongJiPageLink, BanBenXinXiPageLink, SearchListPageLink,
    ShiWuZhaoLingListDetailViewControllerLink, CheLiangTypeViewControllerLink, BancheCommitViewControllerLink,
    WebViewControllerLink, DownMapViewControllerLink, DownMapDetViewControllerLink, OtherNearByListPageLink,
    MorePageLink, NavigationPageLink, CustomTabBarLink, LeftMenuViewControllerLink>;
