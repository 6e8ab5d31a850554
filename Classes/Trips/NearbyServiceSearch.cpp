/*
 * Builds the request URL of a bus service search and pairs it with the kind its reply is read as.
 * The query builders take longitude before latitude, the reverse of the order in Coordinate2D.
 */
#include "NearbyServiceSearch.h"

#include "BusServiceUrls.h"
#include "CoordinateText.h"

namespace {

// A coordinate as the service reads it: "%f", then in degrees.
std::string serviceDegrees(double value) { return CoordinateText::formatLonLat(CoordinateText::degrees(value)); }

}  // namespace

NearbyServiceSearch NearbyServiceSearch::category(NearbySearchKind::Kind kind, Coordinate2D centre, long range) {
  const std::string lon = serviceDegrees(centre.longitude);
  const std::string lat = serviceDegrees(centre.latitude);
  switch (kind) {
    case NearbySearchKind::kICPoints: return {kind, BusServiceUrls::Query_NearbyICInfo(lon, lat, range)};
    case NearbySearchKind::kBikePoints: return {kind, BusServiceUrls::Query_NearbyHireCycleInfo(lon, lat, range)};
    // Any kind but 1 and 2 is asked as stations and returned as kStations, so the URL and the kind
    // agree even if kFood is passed.
    default: return {NearbySearchKind::kStations, BusServiceUrls::Query_NearbyStatInfo(lon, lat, range)};
  }
}

NearbyServiceSearch NearbyServiceSearch::typed(NearbySearchKind::Kind kind, const std::string& name,
                                               Coordinate2D position) {
  return {kind,
          BusServiceUrls::Query_NearInfo(name, serviceDegrees(position.longitude), serviceDegrees(position.latitude))};
}
