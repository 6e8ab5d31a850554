#pragma once

class PageRegistry;

// The composition root's list of openable pages: every feature page adds
// its maker here, one line each, and the application delegate registers
// them all at launch.
class PageCatalogue {
 public:
  // Class names the shell opens.
  static constexpr const char* kBusPage = "BusPage";
  static constexpr const char* kRoadWayPage = "RoadWayPage";
  static constexpr const char* kNearByBuildingPage = "NearByBuildingPage";
  static constexpr const char* kZiXunXinXi = "ZiXunXinXi";
  static constexpr const char* kMyShouCangList = "MyShouCangList";
  static constexpr const char* kShiWuZhaoLingListPage = "ShiWuZhaoLingListPage";
  static constexpr const char* kTravellingRouteTableView = "TravellingRouteTableView";
  static constexpr const char* kBancheViewController = "BancheViewController";
  static constexpr const char* kSettings = "settings";
  static constexpr const char* kQRCodeViewController = "QRCodeViewController";
  static constexpr const char* kEachBusListPage = "EachBusListPage";
  static constexpr const char* kRightMenuViewController = "RightMenuViewController";
  static constexpr const char* kAbuoutUs = "AbuoutUs";
  static constexpr const char* kAdvertisingDetail = "AdvertisingDetail";

  static void registerAll(PageRegistry& registry);
};
