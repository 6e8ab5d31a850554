/*
 * Builds request URLs by plain string concatenation for the bus service, the ad service and one
 * trip-planning page. A bus operation runs root, "BusService/", operation name, "/?", after which
 * a caller or a builder here appends key=value pairs. The ad builders append a page name to a root
 * of their own. No separator is put between root and path, so each configured root has to end in
 * "/".
 */
#include "PublicMethodUrls.h"

#include "Config.h"

namespace {

std::string serverRoot() { return textValueOf(Config::sharedConfig().SERVERURL()); }
std::string adRoot() { return textValueOf(Config::sharedConfig().ADServiceURL()); }

// The result ends in "/?", so the first parameter follows directly and later ones need a leading
// "&". The name goes in unchanged, so it must match the service's spelling, capitals included.
std::string operation(const char* name) { return PublicMethod::busServiceRoot() + name + "/?"; }

}  // namespace

// Needs the trailing "/" of the root: a root of "host" would give "hostBusService/", one of
// "host/" gives "host/BusService/".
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
// Uses the same operation as getGongJiaoListInfoByZhanDianId, so both return the same prefix.
std::string PublicMethod::getEachZhanDianInfo() { return operation("Query_ByStationID"); }
std::string PublicMethod::getGongJiaoListInfoByZhanDianIdandBaiduId() { return operation("Query_ByStationIDEx"); }
std::string PublicMethod::getStationInfo(const std::string& stationCode) {
  return operation("Query_StaByStationCode") + "StationCode=" + stationCode;
}
// The operation of getStationInfo, but stopping at "/?" with no StationCode filled in.
std::string PublicMethod::getdaochengerweima() { return operation("Query_StaByStationCode"); }
std::string PublicMethod::getDiTuZheXianTu() { return operation("Require_RouteLine"); }
std::string PublicMethod::getZhouBianGongjiaoListInfo() { return operation("Query_NearbyStatInfo"); }
std::string PublicMethod::getZhouBianICListInfo() { return operation("Query_NearbyICInfo"); }
std::string PublicMethod::getZhouBianZiXingCheListInfo() { return operation("Query_NearbyHireCycleInfo"); }

std::string PublicMethod::getQueryNearInfoUrl(const std::string& name, const std::string& longitude,
                                              const std::string& latitude, long long range) {
  // A raw "&" in name would end pname early and start another parameter. With "A", "120.5", "31.2"
  // and 500 the query reads "pname=A&Longitude=120.5&Latitude=31.2&Range=500".
  return operation("Query_NearInfo") + "pname=" + name + "&Longitude=" + longitude + "&Latitude=" + latitude +
         "&Range=" + std::to_string(range);
}

std::string PublicMethod::getNewsPageUrl(int page) {
  // The page number is not range-checked; zero or a negative one is written as it is.
  return operation("Query_ByNewInfoPartNP") + "Index=" + std::to_string(page);
}
std::string PublicMethod::getNewInfoNP() { return operation("Query_NewInfoNP"); }
std::string PublicMethod::getguanggaoInfo() { return operation("Query_ByNewInfo"); }
std::string PublicMethod::getShiWuZhaoLingInfo() { return operation("Query_LostGoods"); }

std::string PublicMethod::getYiJianFanKui() {
  // Sits directly under the server root, not under "BusService/", which is why operation() is not
  // used. Text appended to the result extends MailInfo, the last parameter.
  return serverRoot() + "FeedBackInfo/?ContactInfo=&Caption=&Content=。。。&pName=&pType=&MailInfo=";
}

std::string PublicMethod::getbanbengengxin() { return operation("UpdateIOS"); }

std::string PublicMethod::getClientRegisterUrl(const std::string& uuid, const std::string& brand,
                                               const std::string& model, const std::string& os,
                                               const std::string& sdk, const std::string& appName,
                                               const std::string& appVersion) {
  // An empty value still leaves its key in the URL, as in "&SDK=&AppName=", so the set of
  // parameters stays the same on each call.
  return operation("ClientRegister") + "UUID=" + uuid + "&Brand=" + brand + "&Model=" + model + "&OS=" + os +
         "&SDK=" + sdk + "&AppName=" + appName + "&AppVersion=" + appVersion;
}

std::string PublicMethod::getChuXingGongJiaoApi() {
  // Takes its root from ZuVoSERVERURL instead of SERVERURL. The fixed parameters are already in
  // place, so further ones need a leading "&".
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
