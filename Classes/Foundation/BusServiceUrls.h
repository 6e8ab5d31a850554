#pragma once

#include <string>

// The finished URL of every request sent to the bus-information service,
// one function per operation (and form), named as the operation. Callers
// pass the values as they have them (typed text, ids from replies or the
// store): every value goes through the single-value escape, so a value can
// never change the shape of the URL. Every parameter is always sent, an empty value as
// its name and "=".
class BusServiceUrls {
 public:
  // --- Lines, stations and real time ---
  static std::string Require_AllRouteData();
  static std::string Require_RouteStatData(const std::string& routeId);
  static std::string Query_ByRouteID(const std::string& routeId, const std::string& segmentId);
  static std::string QueryDetail_ByRouteID(const std::string& routeId, const std::string& segmentId);
  // stopsAhead is "0" to "5"; the vehicle number is the rider's, possibly empty.
  static std::string Require_BusPosition(const std::string& routeId, const std::string& stationId,
                                         const std::string& stopsAhead, const std::string& vehicleNumber);
  static std::string Query_LinemomentNP(const std::string& routeId);
  static std::string Query_GetPic(const std::string& routeId, const std::string& segmentId,
                                  const std::string& stationId, const std::string& busId);
  static std::string Require_BusState(const std::string& busName);
  static std::string Query_BusByBusName(const std::string& typedText);
  // The station completion and the station searches send the same URL.
  static std::string Query_StaByStationNameOri(const std::string& stationName);
  // Station form: every line serving the station.
  static std::string Query_ByStationID(const std::string& stationId);
  // Line form: that line at that station.
  static std::string Query_ByStationID(const std::string& routeId, const std::string& stationId);
  // A planned bus step: the map kit's line id and the boarding station's name.
  static std::string Query_ByStationIDEx(const std::string& mapLineId, const std::string& stationName);
  static std::string Query_StaByStationCode(const std::string& stationCode);

  // --- Nearby search ---
  static std::string Query_NearbyStatInfo(const std::string& longitude, const std::string& latitude, long range);
  static std::string Query_NearbyICInfo(const std::string& longitude, const std::string& latitude, long range);
  static std::string Query_NearbyHireCycleInfo(const std::string& longitude, const std::string& latitude,
                                               long range);
  // A typed category name searched within 1000 m.
  static std::string Query_NearInfo(const std::string& categoryName, const std::string& longitude,
                                    const std::string& latitude);

  // --- News, lost and found, feedback ---
  static std::string Query_ByNewInfoPartNP(int page);
  static std::string Query_ByNewInfoPartNPFestival(int page);
  // A line's notices: the line and an empty station; a station's: the reverse.
  static std::string Query_NewInfoNP(const std::string& routeId, const std::string& stationId);
  static std::string Query_LostGoods(int page);
  static std::string FeedBackInfo(const std::string& message, const std::string& typeName,
                                  const std::string& deviceId);
  static std::string FeedBackInfoOlder(const std::string& message);
  static std::string Query_FeedBackInfoNP(int page, const std::string& deviceId);
  static std::string Query_FeedBackInfo();

  // --- Charter bus ---
  struct BusContract {
    std::string Applydept;
    std::string Useingtime;  // "yyyy-MM-dd"
    std::string Startline;
    std::string Finishline;
    std::string People;
    std::string Bustype;  // the chosen type's Bustypeid
    std::string Contact;
    std::string Contphone;
  };
  static std::string Query_GetContractBusType();
  static std::string Query_GetDefaultPic();
  static std::string Submit_BusContracts(const BusContract& form);
  // docName is one of "profile", "character", "contact".
  static std::string Query_GetBusContractDoc(const std::string& docName);

  // --- Application ---
  static std::string UpdateIOS(const std::string& installedVersion, const std::string& cityCode);
  static std::string ClientRegister(const std::string& deviceId, const std::string& hardwareModel,
                                    const std::string& systemVersion, const std::string& appName,
                                    const std::string& appVersion);
  static std::string Query_GetButtonName();
  // A web page, opened in a web view rather than requested.
  static std::string user_legalnotices();
};
