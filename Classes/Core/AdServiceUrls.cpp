/*
 * Builds the ad service's URLs: most come from PublicMethod with the text values escaped first,
 * while the carousel's is put together here on the host that hostOf cuts from the configured root.
 */
#include "AdServiceUrls.h"

#include "Config.h"
#include "PublicMethodUrls.h"
#include "UrlEscaping.h"
#include "Value.h"

std::string AdServiceUrls::getHomePage() { return PublicMethod::getHomePageAdvertise(); }

std::string AdServiceUrls::getCityData(int page, int rows) { return PublicMethod::getCityAdvertise(page, rows); }

std::string AdServiceUrls::getStationData(const std::string& stationId, int page, int rows) {
  return PublicMethod::getStationAdvertise(UrlEscaping::URLEncodedString(stationId), page, rows);
}

std::string AdServiceUrls::updateClickNum(const std::string& adId, const std::string& location) {
  return PublicMethod::getUpdateAdvertiseClickUrl(UrlEscaping::URLEncodedString(adId),
                                                  UrlEscaping::URLEncodedString(location));
}

std::string AdServiceUrls::getLBData() {
  return hostOf(textValueOf(Config::sharedConfig().ADServiceURL())) + "/o2o/adService/getLBData.xhtml?page=1&rows=5";
}

std::string AdServiceUrls::hostOf(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) {
    // The empty test must come first, as back() on an empty string is undefined.
    return !url.empty() && url.back() == '/' ? url.substr(0, url.size() - 1) : url;
  }
  const auto path = url.find('/', scheme + 3);
  return path == std::string::npos ? url : url.substr(0, path);
}
