#include "PublicMethod.h"

#include "Config.h"
#include "Console.h"
#include "CoordinateText.h"
#include "HttpRequest.h"
#include "InterfaceByteCounters.h"
#include "KeyValueStore.h"
#include "Reachability.h"
#include "TipsCatalogue.h"
#include "UrlEscaping.h"
#include "XmlItems.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

std::string serverRoot() { return textValueOf(Config::sharedConfig().SERVERURL()); }
std::string adRoot() { return textValueOf(Config::sharedConfig().ADServiceURL()); }

std::string operation(const char* name) { return PublicMethod::busServiceRoot() + name + "/?"; }

}  // namespace

std::string PublicMethod::busServiceRoot() { return serverRoot() + "BusService/"; }

std::string PublicMethod::getAllBusInfo() { return operation("Require_AllRouteData"); }
std::string PublicMethod::getGongJiaoListInfo() { return operation("Require_RouteStatData"); }
std::string PublicMethod::getRealTimequery() { return operation("Query_ByRouteID"); }
std::string PublicMethod::getZuVoRealTimequery() { return operation("QueryDetail_ByRouteID"); }
std::string PublicMethod::getDaoZhanTiXing() { return operation("Require_BusPosition"); }
std::string PublicMethod::getRouteSchedule() { return operation("Query_LinemomentNP"); }
std::string PublicMethod::getCheLiangChaXun() { return operation("Require_BusState"); }
std::string PublicMethod::getGongJiaoListInfoByZhanDianName() { return operation("Query_StaByStationNameOri"); }
std::string PublicMethod::getGongJiaoListInfoByZhanDianId() { return operation("Query_ByStationID"); }
std::string PublicMethod::getEachZhanDianInfo() { return operation("Query_ByStationID"); }
std::string PublicMethod::getGongJiaoListInfoByZhanDianIdandBaiduId() { return operation("Query_ByStationIDEx"); }
std::string PublicMethod::getStationInfo(const std::string& stationCode) {
  return operation("Query_StaByStationCode") + "StationCode=" + stationCode;
}
std::string PublicMethod::getdaochengerweima() { return operation("Query_StaByStationCode"); }
std::string PublicMethod::getDiTuZheXianTu() { return operation("Require_RouteLine"); }
std::string PublicMethod::getZhouBianGongjiaoListInfo() { return operation("Query_NearbyStatInfo"); }
std::string PublicMethod::getZhouBianICListInfo() { return operation("Query_NearbyICInfo"); }
std::string PublicMethod::getZhouBianZiXingCheListInfo() { return operation("Query_NearbyHireCycleInfo"); }

std::string PublicMethod::getQueryNearInfoUrl(const std::string& name, const std::string& longitude,
                                              const std::string& latitude, long long range) {
  return operation("Query_NearInfo") + "pname=" + name + "&Longitude=" + longitude + "&Latitude=" + latitude +
         "&Range=" + std::to_string(range);
}

std::string PublicMethod::getNewsPageUrl(int page) {
  return operation("Query_ByNewInfoPartNP") + "Index=" + std::to_string(page);
}
std::string PublicMethod::getNewInfoNP() { return operation("Query_NewInfoNP"); }
std::string PublicMethod::getguanggaoInfo() { return operation("Query_ByNewInfo"); }
std::string PublicMethod::getShiWuZhaoLingInfo() { return operation("Query_LostGoods"); }

std::string PublicMethod::getYiJianFanKui() {
  return serverRoot() + "FeedBackInfo/?ContactInfo=&Caption=&Content=。。。&pName=&pType=&MailInfo=";
}

std::string PublicMethod::getbanbengengxin() { return operation("UpdateIOS"); }

std::string PublicMethod::getClientRegisterUrl(const std::string& uuid, const std::string& brand,
                                               const std::string& model, const std::string& os,
                                               const std::string& sdk, const std::string& appName,
                                               const std::string& appVersion) {
  return operation("ClientRegister") + "UUID=" + uuid + "&Brand=" + brand + "&Model=" + model + "&OS=" + os +
         "&SDK=" + sdk + "&AppName=" + appName + "&AppVersion=" + appVersion;
}

std::string PublicMethod::getChuXingGongJiaoApi() {
  return textValueOf(Config::sharedConfig().ZuVoSERVERURL()) +
         "bus/getBusBigCity.jsp?&width=1088&height=584&customer=2&all=1&walkShow=1&merge=false&encode=utf-8";
}

std::string PublicMethod::getHomePageAdvertise() { return adRoot() + "getHomePage.xhtml"; }

std::string PublicMethod::getCityAdvertise(int page, int rows) {
  return adRoot() + "getCityData.xhtml?page=" + std::to_string(page) + "&rows=" + std::to_string(rows);
}

std::string PublicMethod::getStationAdvertise(const std::string& station, int page, int rows) {
  return adRoot() + "getStationData.xhtml?page=" + std::to_string(page) + "&rows=" + std::to_string(rows) +
         "&position=" + station;
}

std::string PublicMethod::getUpdateAdvertiseClickUrl(const std::string& adId, const std::string& location) {
  return adRoot() + "updateClickNum.xhtml?id=" + adId + "&location=" + location;
}

std::string PublicMethod::URLEncodedString(const std::string& value) { return UrlEscaping::URLEncodedString(value); }
std::string PublicMethod::URLDecodedString(const std::string& text) { return UrlEscaping::URLDecodedString(text); }

void PublicMethod::setObject(const Value& value, const std::string& key) {
  store::KeyValueStore::shared().set(key, value);
}

Value PublicMethod::getObjectForKey(const std::string& key) { return store::KeyValueStore::shared().get(key); }

void PublicMethod::removeObjectForKey(const std::string& key) { store::KeyValueStore::shared().remove(key); }

Value PublicMethod::getSetData(const std::string& key) {
  Value stored = getObjectForKey(key);
  if (stored) return stored;
  if (key == "set_faiwei") return Json(1000);
  if (key == "RefreshInterval") return Json(10);
  return std::nullopt;
}

void PublicMethod::setSetData(const std::string& key, const Value& value) { setObject(value, key); }

void PublicMethod::setNewsRead(const std::string& newsId) {
  Value stored = getObjectForKey("ReadNews");
  Json marks = stored && stored->is_object() ? *stored : Json::object();
  marks[newsId] = "1";
  setObject(marks, "ReadNews");
}

bool PublicMethod::getNewsRead(const std::string& newsId) {
  const Value stored = getObjectForKey("ReadNews");
  if (!stored || !stored->is_object()) return false;
  const auto found = stored->find(newsId);
  return found != stored->end() && found->is_string() && found->get<std::string>() == "1";
}

std::vector<std::string> PublicMethod::getTipsList(const std::string& key) { return TipsCatalogue::tipsFor(key); }

// --- Favourites and histories ---

using Lists = FavouritesAndHistories;
using RouteStations = std::vector<RouteStationRecord>;

void PublicMethod::saveRouteStationHistory(const std::string& routeId, const std::string& routeName,
                                           const std::string& segmentId, const std::string& segmentName,
                                           const std::string& stationId, const std::string& stationName) {
  Lists::saveRouteStationHistory(routeId, routeName, segmentId, segmentName, stationId, stationName);
}
void PublicMethod::saveRouteHistory(const std::string& routeId, const std::string& routeName,
                                    const std::string& segmentId, const std::string& segmentName) {
  Lists::saveRouteHistory(routeId, routeName, segmentId, segmentName);
}
RouteStations PublicMethod::getRouteStationHistory() { return Lists::getRouteStationHistory(); }
RouteStations PublicMethod::deleteRouteHistory(const std::string& routeId) { return Lists::deleteRouteHistory(routeId); }
RouteStations PublicMethod::deleteAllRouteHistory() { return Lists::deleteAllRouteHistory(); }

void PublicMethod::saveFavouriteRouteStation(const std::string& routeId, const std::string& routeName,
                                             const std::string& segmentId, const std::string& segmentName,
                                             const std::string& stationId, const std::string& stationName) {
  Lists::saveFavouriteRouteStation(routeId, routeName, segmentId, segmentName, stationId, stationName);
}
void PublicMethod::saveFavouriteRoute(const std::string& routeId, const std::string& routeName,
                                      const std::string& segmentId, const std::string& segmentName) {
  Lists::saveFavouriteRoute(routeId, routeName, segmentId, segmentName);
}
RouteStations PublicMethod::getFavouriteRouteStation() { return Lists::getFavouriteRouteStation(); }
bool PublicMethod::isFavouriteRoute(const std::string& routeId) { return Lists::isFavouriteRoute(routeId); }
bool PublicMethod::isFavouriteRouteStation(const std::string& routeId, const std::string& segmentId,
                                           const std::string& stationId) {
  return Lists::isFavouriteRouteStation(routeId, segmentId, stationId);
}
RouteStations PublicMethod::deleteFavouriteRoute(const std::string& routeId) {
  return Lists::deleteFavouriteRoute(routeId);
}
RouteStations PublicMethod::deleteFavouriteRouteStation(const std::string& routeId, const std::string& segmentId,
                                                        const std::string& stationId) {
  return Lists::deleteFavouriteRouteStation(routeId, segmentId, stationId);
}
RouteStations PublicMethod::deleteAllFavouriteRouteStation() { return Lists::deleteAllFavouriteRouteStation(); }

void PublicMethod::saveStationHistory(const std::string& stationId, const std::string& stationName,
                                      const std::string& name) {
  Lists::saveStationHistory(stationId, stationName, name);
}
std::vector<StationHistoryRecord> PublicMethod::getStationHistory() { return Lists::getStationHistory(); }
std::vector<StationHistoryRecord> PublicMethod::deleteStationHistory(const std::string& stationId) {
  return Lists::deleteStationHistory(stationId);
}
std::vector<StationHistoryRecord> PublicMethod::deleteAllStationHistory() { return Lists::deleteAllStationHistory(); }

void PublicMethod::saveFavouriteStation(const std::string& name, const Json& station) {
  Lists::saveFavouriteStation(name, station);
}
std::vector<FavouriteStationRecord> PublicMethod::getFavouriteStation() { return Lists::getFavouriteStation(); }
bool PublicMethod::isFavouriteStation(const std::string& stationId) { return Lists::isFavouriteStation(stationId); }
std::vector<FavouriteStationRecord> PublicMethod::deleteFavouriteStation(const std::string& stationId) {
  return Lists::deleteFavouriteStation(stationId);
}
std::vector<FavouriteStationRecord> PublicMethod::deleteAllFavouriteStation() {
  return Lists::deleteAllFavouriteStation();
}

void PublicMethod::saveBusHistory(const std::string& busName) { Lists::saveBusHistory(busName); }
std::vector<BusHistoryRecord> PublicMethod::getBusHistory() { return Lists::getBusHistory(); }
std::vector<BusHistoryRecord> PublicMethod::deleteAllBusHistory() { return Lists::deleteAllBusHistory(); }

void PublicMethod::saveRoadWayHistory(const Json& startPoint, const Json& overPoint, const std::string& name) {
  Lists::saveRoadWayHistory(startPoint, overPoint, name);
}
std::vector<RoadWayHistoryRecord> PublicMethod::getRoadWayHistory() { return Lists::getRoadWayHistory(); }
std::vector<RoadWayHistoryRecord> PublicMethod::deleteRoadWayHistory(long long position) {
  return Lists::deleteRoadWayHistory(position);
}
std::vector<RoadWayHistoryRecord> PublicMethod::deleteAllRoadWayHistory() { return Lists::deleteAllRoadWayHistory(); }

void PublicMethod::saveFavouriteRoadWayPlan(const std::string& name, const Json& plan) {
  Lists::saveFavouriteRoadWayPlan(name, plan);
}
std::vector<RoadWayPlanRecord> PublicMethod::getFavouriteRoadWayPlan() { return Lists::getFavouriteRoadWayPlan(); }
bool PublicMethod::isFavouriteRoadWayPlan(const std::string& name, const std::string& detail) {
  return Lists::isFavouriteRoadWayPlan(name, detail);
}
std::vector<RoadWayPlanRecord> PublicMethod::deleteFavouriteRoadWayPlan(const std::string& name,
                                                                        const std::string& detail) {
  return Lists::deleteFavouriteRoadWayPlan(name, detail);
}
std::vector<RoadWayPlanRecord> PublicMethod::deleteAllFavouriteRoadWayPlan() {
  return Lists::deleteAllFavouriteRoadWayPlan();
}

void PublicMethod::saveNews(const Json& news) { Lists::saveNews(news); }
std::vector<Json> PublicMethod::getFavouriteNews() { return Lists::getFavouriteNews(); }
bool PublicMethod::isFavouriteNews(const std::string& newsId) { return Lists::isFavouriteNews(newsId); }
std::vector<Json> PublicMethod::deleteFavouriteNews(const std::string& newsId) {
  return Lists::deleteFavouriteNews(newsId);
}
std::vector<Json> PublicMethod::deleteAllFavouriteNews() { return Lists::deleteAllFavouriteNews(); }

std::string PublicMethod::formatLonLat(const std::string& coordinate) {
  return CoordinateText::formatLonLat(coordinate);
}

std::string PublicMethod::formatLonLat(const Json& coordinate) { return CoordinateText::formatLonLat(coordinate); }

std::string PublicMethod::stringFromDate_yyMMdd(Date date) { return DateFormat::format(date, "yyyy-MM-dd"); }

std::string PublicMethod::getDateString(Date date, const std::string& dateFormat) {
  return DateFormat::format(date, dateFormat);
}

std::optional<PublicMethod::Date> PublicMethod::getDateFromString(const std::string& text,
                                                                  const std::string& dateFormat) {
  return DateFormat::parse(text, dateFormat);
}

void PublicMethod::postRequest(net::HttpRequest& request, const std::vector<std::string>& keys,
                               const std::vector<std::string>& values) {
  // A key without a value is left out rather than read past the values.
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) request.addPostValue(keys[i], values[i]);
}

bool PublicMethod::checkConnection() {
  const auto status = net::Reachability::probe(kReachabilityHost, 80, 1.5);
  switch (status) {
    case net::Reachability::Status::ViaWiFi:
      platform::Console::output("WiFi网络");
      return true;
    case net::Reachability::Status::ViaWWAN:
      platform::Console::output("3G网络");
      return true;
    case net::Reachability::Status::NotReachable:
      break;
  }
  platform::Console::output("没有网络");
  return false;
}

Value PublicMethod::getzuobiaozhuanhuanInfo(const std::string& latlon) {
  const std::string url = textValueOf(Config::sharedConfig().ZuVoPOIServerURL()) + "decode/get84to02.jsp?latlon=" + latlon;
  platform::Console::output(url);
  auto request = net::HttpRequest::requestWithURL(url);
  request->setTimeOutSeconds(5);
  request->setDidFinish([](net::HttpRequest& answered) {
    Json items = Json::array();
    for (auto& text : XmlItems::childTexts(answered.responseString(), "//item")) items.push_back(text);
    setObject(items, "zuobiao");
  });
  request->startSynchronous();
  return getObjectForKey("zuobiao");
}

namespace {

// Adds without wrapping: counters of 64 bits do not overflow in practice,
// but a figure must never turn negative if they did.
std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b) {
  return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

long long interfaceBytes(const std::function<bool(const std::string&)>& counts) {
  const auto interfaces = platform::InterfaceByteCounters::interfaces();
  if (!interfaces) return 0;
  std::uint64_t received = 0;
  std::uint64_t sent = 0;
  for (const auto& interface : *interfaces) {
    if (!counts(interface.name)) continue;
    received = saturatingAdd(received, interface.receivedBytes);
    sent = saturatingAdd(sent, interface.sentBytes);
    platform::Console::log(interface.name + " :iBytes is " + std::to_string(received) + ", oBytes is " +
                           std::to_string(sent));
  }
  const std::uint64_t total = saturatingAdd(received, sent);
  constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
  return static_cast<long long>(std::min(total, kMost));
}

}  // namespace

long long PublicMethod::getGprs3GFlowIOBytes() {
  return interfaceBytes([](const std::string& name) { return name == "pdp_ip0"; });
}

long long PublicMethod::getInterfaceBytes() {
  return interfaceBytes([](const std::string& name) { return name.rfind("lo", 0) != 0; });
}
