/*
 * Asks for a favourite's station by name, then picks it out of the answer by id, as several
 * stations may share the name.
 */
#include "StationPositionLookup.h"

#include "BusServiceUrls.h"
#include "CoordinateText.h"

std::optional<std::string> StationPositionLookup::url(const FavouriteStationRecord& favourite) {
  if (favourite.StationID.empty() || favourite.StationName.empty()) return std::nullopt;
  return BusServiceUrls::Query_StaByStationNameOri(favourite.StationName);
}

std::optional<StationRecord> StationPositionLookup::stationIn(const Json& reply, const std::string& stationId) {
  for (const StationRecord& station : StationRecord::listFrom(reply)) {
    if (station.StationID != stationId) continue;
    // An entry with the right id but unreadable coordinates is passed over; a later one may still
    // match.
    if (CoordinateText::isDecimalNumber(station.Longitude.value) &&
        CoordinateText::isDecimalNumber(station.Latitude.value))
      return station;
  }
  return std::nullopt;
}
