#pragma once

#include <string>

// The URL builders of the two services: each returns the prefix of one
// operation (or, where it takes values, the whole URL), root first, reading
// the configuration on every call. The values a builder inserts go in as
// given, so callers hand them over escaped: pages build their URLs through
// BusServiceUrls and AdServiceUrls, which escape every value and are the
// only callers of these.
namespace PublicMethod {

// --- Bus-information service ---
std::string getAllBusInfo();
std::string getGongJiaoListInfo();
std::string getRealTimequery();
std::string getZuVoRealTimequery();
std::string getDaoZhanTiXing();
std::string getRouteSchedule();
std::string getCheLiangChaXun();
std::string getGongJiaoListInfoByZhanDianName();
std::string getGongJiaoListInfoByZhanDianId();
std::string getEachZhanDianInfo();
std::string getGongJiaoListInfoByZhanDianIdandBaiduId();
std::string getStationInfo(const std::string& stationCode);
std::string getdaochengerweima();
std::string getDiTuZheXianTu();
std::string getZhouBianGongjiaoListInfo();
std::string getZhouBianICListInfo();
std::string getZhouBianZiXingCheListInfo();
std::string getQueryNearInfoUrl(const std::string& name, const std::string& longitude, const std::string& latitude,
                                long long range);
std::string getNewsPageUrl(int page);
std::string getNewInfoNP();
std::string getguanggaoInfo();
std::string getShiWuZhaoLingInfo();
std::string getYiJianFanKui();
std::string getbanbengengxin();
std::string getClientRegisterUrl(const std::string& uuid, const std::string& brand, const std::string& model,
                                 const std::string& os, const std::string& sdk, const std::string& appName,
                                 const std::string& appVersion);
std::string getChuXingGongJiaoApi();
// The root of the bus-information service followed by "BusService/".
std::string busServiceRoot();

// --- Ad service ---
std::string getHomePageAdvertise();
std::string getCityAdvertise(int page, int rows);
std::string getStationAdvertise(const std::string& station, int page, int rows);
std::string getUpdateAdvertiseClickUrl(const std::string& adId, const std::string& location);

}  // namespace PublicMethod
