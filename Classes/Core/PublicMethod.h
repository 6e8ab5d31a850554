#pragma once

#include "DateFormat.h"
#include "FavouritesAndHistories.h"
#include "Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NearbyCategoryPanelHost;
namespace net {
class HttpRequest;
}
namespace ui {
class NavigationController;
class RadialMenu;
class View;
class ViewController;
}  // namespace ui

// The shared operations of the application: the service URL builders, the
// escapes, the store with its settings, read marks and tips, coordinate and
// date texts, and a few rarely used requests. Every builder reads the
// configuration on each call and returns a new text, root first; the values
// it inserts go in as given, so callers hand them over escaped: pages build
// their URLs through BusServiceUrls and AdServiceUrls, which escape every value.
// The view operations (toasts, screen, ticker, sharing, popup menu, the
// nearby category panel) are
// defined in the shell's PublicMethodViews.cpp: only code that links the
// shell (busrider_foundation) may call them.
class PublicMethod {
 public:
  using Date = DateFormat::Date;

  // --- Bus-information service prefixes ---
  static std::string getAllBusInfo();
  static std::string getGongJiaoListInfo();
  static std::string getRealTimequery();
  static std::string getZuVoRealTimequery();
  static std::string getDaoZhanTiXing();
  static std::string getRouteSchedule();
  static std::string getCheLiangChaXun();
  static std::string getGongJiaoListInfoByZhanDianName();
  static std::string getGongJiaoListInfoByZhanDianId();
  static std::string getEachZhanDianInfo();
  static std::string getGongJiaoListInfoByZhanDianIdandBaiduId();
  static std::string getStationInfo(const std::string& stationCode);
  static std::string getdaochengerweima();
  static std::string getDiTuZheXianTu();
  static std::string getZhouBianGongjiaoListInfo();
  static std::string getZhouBianICListInfo();
  static std::string getZhouBianZiXingCheListInfo();
  static std::string getQueryNearInfoUrl(const std::string& name, const std::string& longitude,
                                         const std::string& latitude, long long range);
  static std::string getNewsPageUrl(int page);
  static std::string getNewInfoNP();
  static std::string getguanggaoInfo();
  static std::string getShiWuZhaoLingInfo();
  static std::string getYiJianFanKui();
  static std::string getbanbengengxin();
  static std::string getClientRegisterUrl(const std::string& uuid, const std::string& brand,
                                          const std::string& model, const std::string& os,
                                          const std::string& sdk, const std::string& appName,
                                          const std::string& appVersion);
  static std::string getChuXingGongJiaoApi();
  // The root of the bus-information service followed by "BusService/".
  static std::string busServiceRoot();

  // --- Ad service ---
  static std::string getHomePageAdvertise();
  static std::string getCityAdvertise(int page, int rows);
  static std::string getStationAdvertise(const std::string& station, int page, int rows);
  static std::string getUpdateAdvertiseClickUrl(const std::string& adId, const std::string& location);

  // --- Escapes (the same pair as the text operations of UrlEscaping) ---
  static std::string URLEncodedString(const std::string& value);
  static std::string URLDecodedString(const std::string& text);

  // --- Store ---
  static void setObject(const Value& value, const std::string& key);
  static Value getObjectForKey(const std::string& key);
  static void removeObjectForKey(const std::string& key);
  // A setting: the stored value, else its default ("set_faiwei" 1000,
  // "RefreshInterval" 10, nothing for any other key). Nothing is written.
  static Value getSetData(const std::string& key);
  static void setSetData(const std::string& key, const Value& value);
  static void setNewsRead(const std::string& newsId);
  static bool getNewsRead(const std::string& newsId);
  static std::vector<std::string> getTipsList(const std::string& key);

  // --- Favourites and histories ---
  // Lists in the store, kept by FavouritesAndHistories (order, de-duplication
  // and caps are described there).
  static void saveRouteStationHistory(const std::string& routeId, const std::string& routeName,
                                      const std::string& segmentId, const std::string& segmentName,
                                      const std::string& stationId, const std::string& stationName);
  static void saveRouteHistory(const std::string& routeId, const std::string& routeName,
                               const std::string& segmentId, const std::string& segmentName);
  static std::vector<RouteStationRecord> getRouteStationHistory();
  static std::vector<RouteStationRecord> deleteRouteHistory(const std::string& routeId);
  static std::vector<RouteStationRecord> deleteAllRouteHistory();

  static void saveFavouriteRouteStation(const std::string& routeId, const std::string& routeName,
                                        const std::string& segmentId, const std::string& segmentName,
                                        const std::string& stationId, const std::string& stationName);
  static void saveFavouriteRoute(const std::string& routeId, const std::string& routeName,
                                 const std::string& segmentId, const std::string& segmentName);
  static std::vector<RouteStationRecord> getFavouriteRouteStation();
  static bool isFavouriteRoute(const std::string& routeId);
  static bool isFavouriteRouteStation(const std::string& routeId, const std::string& segmentId,
                                      const std::string& stationId);
  static std::vector<RouteStationRecord> deleteFavouriteRoute(const std::string& routeId);
  static std::vector<RouteStationRecord> deleteFavouriteRouteStation(const std::string& routeId,
                                                                     const std::string& segmentId,
                                                                     const std::string& stationId);
  static std::vector<RouteStationRecord> deleteAllFavouriteRouteStation();

  static void saveStationHistory(const std::string& stationId, const std::string& stationName,
                                 const std::string& name);
  static std::vector<StationHistoryRecord> getStationHistory();
  static std::vector<StationHistoryRecord> deleteStationHistory(const std::string& stationId);
  static std::vector<StationHistoryRecord> deleteAllStationHistory();

  static void saveFavouriteStation(const std::string& name, const Json& station);
  static std::vector<FavouriteStationRecord> getFavouriteStation();
  static bool isFavouriteStation(const std::string& stationId);
  static std::vector<FavouriteStationRecord> deleteFavouriteStation(const std::string& stationId);
  static std::vector<FavouriteStationRecord> deleteAllFavouriteStation();

  static void saveBusHistory(const std::string& busName);
  static std::vector<BusHistoryRecord> getBusHistory();
  static std::vector<BusHistoryRecord> deleteAllBusHistory();

  static void saveRoadWayHistory(const Json& startPoint, const Json& overPoint, const std::string& name);
  static std::vector<RoadWayHistoryRecord> getRoadWayHistory();
  static std::vector<RoadWayHistoryRecord> deleteRoadWayHistory(long long position);
  static std::vector<RoadWayHistoryRecord> deleteAllRoadWayHistory();

  static void saveFavouriteRoadWayPlan(const std::string& name, const Json& plan);
  static std::vector<RoadWayPlanRecord> getFavouriteRoadWayPlan();
  static bool isFavouriteRoadWayPlan(const std::string& name, const std::string& detail);
  static std::vector<RoadWayPlanRecord> deleteFavouriteRoadWayPlan(const std::string& name,
                                                                   const std::string& detail);
  static std::vector<RoadWayPlanRecord> deleteAllFavouriteRoadWayPlan();

  static void saveNews(const Json& news);
  static std::vector<Json> getFavouriteNews();
  static bool isFavouriteNews(const std::string& newsId);
  static std::vector<Json> deleteFavouriteNews(const std::string& newsId);
  static std::vector<Json> deleteAllFavouriteNews();

  // --- Traffic counters ---
  // Bytes received plus bytes sent since the device started, summed in 64
  // bits over the interfaces that are up or running: the cellular data
  // interface "pdp_ip0" alone, or every interface but the loopback ones
  // (names beginning "lo"). 0 when the interface list cannot be read.
  static long long getGprs3GFlowIOBytes();
  static long long getInterfaceBytes();

  // --- Toasts ---
  // Shows the text as a toast over the view (normally the calling page's
  // main view): dark grey, at half the view's height, on the application's
  // window, fading away by itself (InfoToast).
  static void setAlertInfo(const std::string& info, const ui::View& superview);

  // --- Screen ---
  // The screen class (1 to 5) of ScreenResolution.
  static int currentResolution();

  // --- News ticker (NewsTicker; host pages use NewsTickerHost) ---
  static void addNewsBar(ui::ViewController& page);
  static void refreshNewsBarInfo(ui::View& view);
  static void clickNewsBar(ui::NavigationController* navigation);
  static void closeNewBar(ui::View& view);
  static void setHideNewsBar(bool hidden);
  static bool getHideNewsBar();

  // --- Sharing (Sharing) ---
  // A text share of the page's text (none or empty: the standard text), or
  // a screenshot of the window.
  static void share(const std::optional<std::string>& text, bool isText);
  static std::string captureScreen();

  // --- Popup action menu (PopupMenuBuilder) ---
  static std::shared_ptr<ui::RadialMenu> initPopupMenu(ui::ViewController& page, const std::vector<std::string>& aryText,
                                                       const std::vector<std::string>& aryImage, bool isNav = false);
  static void setAwesomeMenuItemImage(ui::RadialMenu& menu, int index, bool isFavourite);

  // --- Nearby category panel (NearbyCategoryPanel) ---
  // Lays the veil and the search panel over the page; its controls go to the host.
  static void initMyPlace(ui::ViewController& page, const std::weak_ptr<NearbyCategoryPanelHost>& host);
  // Takes the veil and the panel away again, when the page has them.
  static void removeMyPlace(ui::ViewController& page);

  // --- Texts of coordinates and dates ---
  static std::string formatLonLat(const std::string& coordinate);
  static std::string formatLonLat(const Json& coordinate);
  static std::string stringFromDate_yyMMdd(Date date);
  static std::string getDateString(Date date, const std::string& dateFormat);
  static std::optional<Date> getDateFromString(const std::string& text, const std::string& dateFormat);

  // --- Rarely used requests ---
  // Adds value i under key i to the request's form, for each pair there is.
  static void postRequest(net::HttpRequest& request, const std::vector<std::string>& keys,
                          const std::vector<std::string>& values);
  // Whether a public host can be reached; answers within two seconds.
  static bool checkConnection();
  // Sends the coordinate-conversion request blocking and returns the list
  // of item texts it stored under "zuobiao" (what was there before on failure).
  static Value getzuobiaozhuanhuanInfo(const std::string& latlon);

  static constexpr const char* kReachabilityHost = "www.baidu.com";
};
