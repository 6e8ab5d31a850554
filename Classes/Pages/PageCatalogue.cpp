/*
 * Ties page link types to the functions that make their pages, with one add call per link type on
 * the registry the caller passes in. registerAll hands over callables and creates no page itself;
 * a page is made from its link when such a callable is run. The function keeps no state of its
 * own. A new page needs its header among the includes as well as its add call, since the call
 * names the page class.
 */
#include "PageCatalogue.h"

#include "AdImageDetViewController.h"
#include "AdvertiseTableController.h"
#include "AdvertisingDetail.h"
#include "BusPage.h"
#include "ChoosePointPage.h"
#include "CustomDetailPage.h"
#include "CustomTableView.h"
#include "EachBusByZhanDianPage.h"
#include "EachBusInfo.h"
#include "EachBusListPage.h"
#include "EachBusMapPage.h"
#include "EveryBusInZhanDianPage.h"
#include "FanKuiXiangQing.h"
#include "GroupBooking.h"
#include "ImageViewController.h"
#include "MapLocationViewController.h"
#include "MyShouCangList.h"
#include "PageRegistry.h"
#include "RightMenuViewController.h"
#include "RouteSchedulePage.h"
#include "SearchListPage.h"
#include "OtherNearByListPage.h"
#include "SearchResult.h"
#include "StationAdvertiseViewController.h"
#include "TravellingRouteTableView.h"
#include "ZiXunXinXi.h"
#include "RoadWayPage.h"
#include "AbuoutUs.h"
#include "BanBenXinXiPage.h"
#include "LiuLiangTongJiPage.h"
#include "MainViewSettingController.h"
#include "QRCodeViewController.h"
#include "ShiWuZhaoLingListDetailViewController.h"
#include "BancheCommitViewController.h"
#include "BancheViewController.h"
#include "CheLiangTypeViewController.h"
#include "WebViewController.h"
#include "ShiWuZhaoLingListPage.h"
#include "Tips.h"
#include "BusroutesPage.h"
#include "BusroutesPageDetail.h"
#include "RouteSearchDemoViewController.h"
#include "settings.h"
#include "DownMapViewController.h"
#include "DownMapDetViewController.h"
#include "MorePage.h"
#include "NavigationPage.h"
#include "CustomTabBar.h"
#include "LeftMenuViewController.h"
#include "NearByBuildingPage.h"

// A page's maker takes its link (PageLinks.h) and sets the page up from it:
//   registry.add<BusPageLink>([](const BusPageLink& link) {
//     auto page = std::make_shared<BusPage>();
//     page->setXianLuOrZhanDian(link.XianLuOrZhanDian);
//     return page;
//   });
void PageCatalogue::registerAll(PageRegistry& registry) {
  // The template argument states the link type, and the maker is passed as an address, without
  // being called. The maker must therefore accept that link type, so the two names on a line have
  // to be changed together.
  registry.add<EachBusListPageLink>(&EachBusListPage::make);
  registry.add<EveryBusInZhanDianPageLink>(&EveryBusInZhanDianPage::make);
  registry.add<RouteSchedulePageLink>(&RouteSchedulePage::make);
  registry.add<EachBusMapPageLink>(&EachBusMapPage::make);
  // This page takes nothing from its link, so the lambda leaves the parameter unnamed and
  // default-constructs the page. The link type is still needed, as it is what the maker is
  // registered under.
  registry.add<RightMenuViewControllerLink>(
      [](const RightMenuViewControllerLink&) { return std::make_shared<RightMenuViewController>(); });
  registry.add<MapLocationViewControllerLink>(&MapLocationViewController::make);
  registry.add<AdvertiseTableControllerLink>(&AdvertiseTableController::make);
  registry.add<AdImageDetViewControllerLink>(&AdImageDetViewController::make);
  registry.add<StationAdvertiseViewControllerLink>(&StationAdvertiseViewController::make);
  registry.add<ZiXunXinXiLink>(&ZiXunXinXi::make);
  registry.add<AdvertisingDetailLink>(&AdvertisingDetail::make);
  registry.add<TravellingRouteTableViewLink>(&TravellingRouteTableView::make);
  registry.add<FanKuiXiangQingLink>(&FanKuiXiangQing::make);
  registry.add<GroupBookingLink>(&GroupBooking::make);
  registry.add<MyShouCangListLink>(&MyShouCangList::make);
  registry.add<CustomTableViewLink>(&CustomTableView::make);
  registry.add<CustomDetailPageLink>(&CustomDetailPage::make);
  registry.add<EachBusByZhanDianPageLink>(&EachBusByZhanDianPage::make);
  registry.add<EachBusInfoLink>(&EachBusInfo::make);
  registry.add<ImageViewControllerLink>(&ImageViewController::make);
  registry.add<BusPageLink>(&BusPage::make);
  registry.add<RoadWayPageLink>(&RoadWayPage::make);
  // The lambda calls make with the link as its sole argument. Unlike a bare &SearchResult::make,
  // this form also compiles when make is overloaded or has further parameters with defaults.
  registry.add<SearchResultLink>([](const SearchResultLink& link) { return SearchResult::make(link); });
  registry.add<AbuoutUsLink>(&AbuoutUs::make);
  registry.add<QRCodeViewControllerLink>(&QRCodeViewController::make);
  registry.add<MainViewSettingControllerLink>(&MainViewSettingController::make);
  registry.add<LiuLiangTongJiPageLink>(&LiuLiangTongJiPage::make);
  registry.add<BanBenXinXiPageLink>(&BanBenXinXiPage::make);
  registry.add<SearchListPageLink>(&SearchListPage::make);
  registry.add<ChoosePointPageLink>(&ChoosePointPage::make);
  registry.add<ShiWuZhaoLingListPageLink>(&ShiWuZhaoLingListPage::make);
  // The list page above and this detail page have separate links and makers; their names share a
  // long prefix, so check the whole name when editing either line.
  registry.add<ShiWuZhaoLingListDetailViewControllerLink>(&ShiWuZhaoLingListDetailViewController::make);
  registry.add<BancheViewControllerLink>(&BancheViewController::make);
  registry.add<CheLiangTypeViewControllerLink>(&CheLiangTypeViewController::make);
  registry.add<BancheCommitViewControllerLink>(&BancheCommitViewController::make);
  registry.add<WebViewControllerLink>(&WebViewController::make);
  registry.add<TipsLink>(&Tips::make);
  registry.add<BusroutesPageLink>(&BusroutesPage::make);
  registry.add<BusroutesPageDetailLink>(&BusroutesPageDetail::make);
  registry.add<RouteSearchDemoViewControllerLink>(&RouteSearchDemoViewController::make);
  // The page class is spelled in lower case while its link is SettingsLink; on the other lines the
  // link's name is exactly the class name plus Link. A case-sensitive search for one will miss the
  // other.
  registry.add<SettingsLink>(&settings::make);
  registry.add<DownMapViewControllerLink>(&DownMapViewController::make);
  registry.add<DownMapDetViewControllerLink>(&DownMapDetViewController::make);
  registry.add<NearByBuildingPageLink>(&NearByBuildingPage::make);
  registry.add<OtherNearByListPageLink>(&OtherNearByListPage::make);
  registry.add<MorePageLink>(&MorePage::make);
  registry.add<NavigationPageLink>(&NavigationPage::make);
  registry.add<CustomTabBarLink>(&CustomTabBar::make);
  registry.add<LeftMenuViewControllerLink>(&LeftMenuViewController::make);
}
