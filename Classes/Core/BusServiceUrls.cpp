/*
 * Builds the request URLs of the bus service as strings; nothing is sent from here. Some methods
 * put operation and query after the service root through inPlace, others start from a PublicMethod
 * prefix or hand the values to a PublicMethod function. Text parameters are escaped here with
 * value, so callers must pass raw text: an already escaped "%20" would become "%2520". Page
 * numbers and ranges are integers and need no escaping. The parameter keys belong to the service's
 * interface and must keep their spelling and case.
 */
#include "BusServiceUrls.h"

#include "PublicMethodUrls.h"
#include "UrlEscaping.h"

namespace {

// One parameter value, whatever its source (typed, scanned, from a reply or
// the store): it can never add a parameter or end the query.
std::string value(const std::string& text) { return UrlEscaping::URLEncodedString(text); }

// Adds the text as it stands, so it is meant for literals only; a variable part has to be appended
// through value.
std::string inPlace(const char* operationAndQuery) { return PublicMethod::busServiceRoot() + operationAndQuery; }

// The prefix must end where a first parameter can follow. With "120.3", "31.5" and 500 it gains
// "Longitude=120.3&Latitude=31.5&Range=500".
std::string nearby(std::string prefix, const std::string& longitude, const std::string& latitude, long range) {
  return prefix + "Longitude=" + value(longitude) + "&Latitude=" + value(latitude) + "&Range=" + std::to_string(range);
}

}  // namespace

// The TimeStamp is a fixed text, so the URL is the same at every call under the same root.
std::string BusServiceUrls::Require_AllRouteData() { return inPlace("Require_AllRouteData/?TimeStamp=123"); }

std::string BusServiceUrls::Require_RouteStatData(const std::string& routeId) {
  return PublicMethod::getGongJiaoListInfo() + "RouteID=" + value(routeId);
}

// Takes the same two parameters as QueryDetail_ByRouteID; only the prefix, and so the operation
// asked, comes from another PublicMethod function.
std::string BusServiceUrls::Query_ByRouteID(const std::string& routeId, const std::string& segmentId) {
  return PublicMethod::getRealTimequery() + "RouteID=" + value(routeId) + "&Segmentid=" + value(segmentId);
}

std::string BusServiceUrls::QueryDetail_ByRouteID(const std::string& routeId, const std::string& segmentId) {
  return PublicMethod::getZuVoRealTimequery() + "RouteID=" + value(routeId) + "&Segmentid=" + value(segmentId);
}

std::string BusServiceUrls::Require_BusPosition(const std::string& routeId, const std::string& stationId,
                                                const std::string& stopsAhead, const std::string& vehicleNumber) {
  // PreStaNum travels as text, in the form ArrivalReminderChoices::preStaNum makes: two stops
  // ahead is "2" and gives "&PreStaNum=2".
  return PublicMethod::getDaoZhanTiXing() + "RouteID=" + value(routeId) + "&StationID=" + value(stationId) +
         "&PreStaNum=" + value(stopsAhead) + "&Busselfid=" + value(vehicleNumber);
}

std::string BusServiceUrls::Query_LinemomentNP(const std::string& routeId) {
  return PublicMethod::getRouteSchedule() + "RouteID=" + value(routeId);
}

std::string BusServiceUrls::Query_GetPic(const std::string& routeId, const std::string& segmentId,
                                         const std::string& stationId, const std::string& busId) {
  // The station key here is "StaionId", not the "StationID" of the other queries; aligning the two
  // would change what the service receives.
  return inPlace("Query_GetPic/?RouteID=") + value(routeId) + "&Segmentid=" + value(segmentId) + "&StaionId=" +
         value(stationId) + "&Busid=" + value(busId);
}

std::string BusServiceUrls::Require_BusState(const std::string& busName) {
  // The vehicle-name escape leaves "&", "=", "#" and "%" alone, so the name
  // is escaped as a value first; the outer escape then changes nothing more.
  return UrlEscaping::getUrlEncodeingString(inPlace("Require_BusState/?Busname=") + value(busName));
}

// The text may hold anything the rider types: "A&B" is sent as "A%26B" and stays one value instead
// of starting a second parameter.
std::string BusServiceUrls::Query_BusByBusName(const std::string& typedText) {
  return inPlace("Query_BusByBusName/?BusName=") + value(typedText);
}

std::string BusServiceUrls::Query_StaByStationNameOri(const std::string& stationName) {
  return PublicMethod::getGongJiaoListInfoByZhanDianName() + "StationName=" + value(stationName);
}

std::string BusServiceUrls::Query_ByStationID(const std::string& stationId) {
  return PublicMethod::getGongJiaoListInfoByZhanDianId() + "StationID=" + value(stationId);
}

// The route comes first, the station second. Both are strings, so swapped arguments compile and
// merely ask for the wrong thing; with one argument the overload above is chosen instead.
std::string BusServiceUrls::Query_ByStationID(const std::string& routeId, const std::string& stationId) {
  return PublicMethod::getEachZhanDianInfo() + "RouteID=" + value(routeId) + "&StationID=" + value(stationId);
}

std::string BusServiceUrls::Query_ByStationIDEx(const std::string& mapLineId, const std::string& stationName) {
  // StationSeq is sent empty and maptype is fixed; only the line id and the station name vary.
  return PublicMethod::getGongJiaoListInfoByZhanDianIdandBaiduId() + "Mapid=" + value(mapLineId) +
         "&maptype=1&StationSeq=&StationName=" + value(stationName);
}

std::string BusServiceUrls::Query_StaByStationCode(const std::string& stationCode) {
  // The code is escaped before the call because getStationInfo receives it as an argument, not as
  // a prefix to append to.
  return PublicMethod::getStationInfo(value(stationCode));
}

std::string BusServiceUrls::Query_NearbyStatInfo(const std::string& longitude, const std::string& latitude,
                                                 long range) {
  return nearby(PublicMethod::getZhouBianGongjiaoListInfo(), longitude, latitude, range);
}

std::string BusServiceUrls::Query_NearbyICInfo(const std::string& longitude, const std::string& latitude,
                                               long range) {
  return nearby(PublicMethod::getZhouBianICListInfo(), longitude, latitude, range);
}

std::string BusServiceUrls::Query_NearbyHireCycleInfo(const std::string& longitude, const std::string& latitude,
                                                      long range) {
  return nearby(PublicMethod::getZhouBianZiXingCheListInfo(), longitude, latitude, range);
}

std::string BusServiceUrls::Query_NearInfo(const std::string& categoryName, const std::string& longitude,
                                           const std::string& latitude) {
  // The last argument is a fixed 1000, so callers cannot choose it here as they choose the range
  // of the Query_Nearby methods.
  return PublicMethod::getQueryNearInfoUrl(value(categoryName), value(longitude), value(latitude), 1000);
}

std::string BusServiceUrls::Query_ByNewInfoPartNP(int page) { return PublicMethod::getNewsPageUrl(page); }

std::string BusServiceUrls::Query_ByNewInfoPartNPFestival(int page) {
  // The page is an int, so to_string cannot yield a character that would break the query; UseFor=1
  // is the same for each page.
  return inPlace("Query_ByNewInfoPartNP/?Index=") + std::to_string(page) + "&UseFor=1";
}

std::string BusServiceUrls::Query_NewInfoNP(const std::string& routeId, const std::string& stationId) {
  return PublicMethod::getNewInfoNP() + "RouteID=" + value(routeId) + "&StationID=" + value(stationId);
}

std::string BusServiceUrls::Query_LostGoods(int page) {
  return PublicMethod::getShiWuZhaoLingInfo() + "Index=" + std::to_string(page);
}

// Parameters without a source here are still sent, with nothing after "=". The type goes into
// pType and the device id into UniqueCode, the key Query_FeedBackInfoNP also uses, so both should
// be given the same id.
std::string BusServiceUrls::FeedBackInfo(const std::string& message, const std::string& typeName,
                                         const std::string& deviceId) {
  return inPlace("FeedBackInfo/?ContactInfo=&Caption=&Content=") + value(message) + "&pName=&pType=" +
         value(typeName) + "&MailInfo=&UniqueCode=" + value(deviceId) + "&ParentID=";
}

// The shorter form: pType stays empty, and UniqueCode and ParentID are left out, so the message is
// sent without a device id.
std::string BusServiceUrls::FeedBackInfoOlder(const std::string& message) {
  return inPlace("FeedBackInfo/?ContactInfo=&Caption=&Content=") + value(message) + "&pName=&pType=&MailInfo=";
}

std::string BusServiceUrls::Query_FeedBackInfoNP(int page, const std::string& deviceId) {
  return inPlace("Query_FeedBackInfoNP/?Index=") + std::to_string(page) + "&UniqueCode=" + value(deviceId);
}

std::string BusServiceUrls::Query_FeedBackInfo() { return inPlace("Query_FeedBackInfo/?Index=1"); }

std::string BusServiceUrls::Query_GetContractBusType() {
  // The value is the literal word "Timestamp"; no clock is read, so the URL does not vary with
  // time.
  return inPlace("Query_GetContractBusType/?Timestamp=Timestamp");
}

std::string BusServiceUrls::Query_GetDefaultPic() { return inPlace("Query_GetDefaultPic/?Timestamp=Timestamp"); }

// Each of the form's eight fields is sent even when empty, as a key with nothing after "=". No
// field is checked here, so a form that needs checking must be checked before this call.
std::string BusServiceUrls::Submit_BusContracts(const BusContract& form) {
  return inPlace("Submit_BusContracts/?Applydept=") + value(form.Applydept) + "&Useingtime=" +
         value(form.Useingtime) + "&Startline=" + value(form.Startline) + "&Finishline=" + value(form.Finishline) +
         "&People=" + value(form.People) + "&Bustype=" + value(form.Bustype) + "&Contact=" + value(form.Contact) +
         "&Contphone=" + value(form.Contphone);
}

std::string BusServiceUrls::Query_GetBusContractDoc(const std::string& docName) {
  return inPlace("Query_GetBusContractDoc/?Docname=") + value(docName);
}

std::string BusServiceUrls::UpdateIOS(const std::string& installedVersion, const std::string& cityCode) {
  return PublicMethod::getbanbengengxin() + "Edition=" + value(installedVersion) + "&CityCode=" + value(cityCode);
}

std::string BusServiceUrls::ClientRegister(const std::string& deviceId, const std::string& hardwareModel,
                                           const std::string& systemVersion, const std::string& appName,
                                           const std::string& appVersion) {
  // All seven arguments are passed by position and are texts, the second and fourth fixed. A
  // changed order would still compile, so compare it with getClientRegisterUrl before touching it.
  return PublicMethod::getClientRegisterUrl(value(deviceId), "Apple", value(hardwareModel), "1",
                                            value(systemVersion), value(appName), value(appVersion));
}

// Unlike the other inPlace operations, this and user_legalnotices end without "/?", so a parameter
// could not simply be appended.
std::string BusServiceUrls::Query_GetButtonName() { return inPlace("Query_GetButtonName"); }

std::string BusServiceUrls::user_legalnotices() { return inPlace("user_legalnotices"); }
