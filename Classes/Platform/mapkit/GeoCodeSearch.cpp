/*
 * Asks the map server for the address of a point and hands the parsed reply to the delegate. Both
 * a failed call and a reply end in answered(), where a body that cannot be read as a result turns
 * into ServerError.
 */
#include "mapkit/GeoCodeSearch.h"

#include "mapkit/DeviceLocation.h"

namespace mapkit {

GeoCodeSearch::~GeoCodeSearch() { cancel(); }

bool GeoCodeSearch::reverseGeoCode(Coordinate2D point) {
  if (!DeviceLocation::isValid(point)) return false;
  return call_.start("map/reversegeocode/",
                     {{"lat", MapServiceCall::degrees(point.latitude)}, {"lon", MapServiceCall::degrees(point.longitude)}},
                     [this](const std::string& body, SearchErrorCode code) { answered(body, code); });
}

void GeoCodeSearch::cancel() { call_.cancel(); }

bool GeoCodeSearch::isSearching() const { return call_.isRunning(); }

void GeoCodeSearch::answered(const std::string& body, SearchErrorCode code) {
  std::optional<ReverseGeoCodeResult> result;
  if (code == SearchErrorCode::NoError) {
    result = ReverseGeoCodeResult::fromJson(body);
    if (!result) code = SearchErrorCode::ServerError;
  }
  // With an error code the result is only a default one, so the delegate has to read the code
  // first.
  if (auto delegate = delegate_.lock()) delegate->onGetReverseGeoCodeResult(*this, result.value_or(ReverseGeoCodeResult{}), static_cast<int>(code));
}

}  // namespace mapkit
