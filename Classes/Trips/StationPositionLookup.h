#pragma once

#include <optional>
#include <string>

#include "FavouriteStationRecord.h"
#include "StationRecord.h"
#include "Value.h"

// Where a favourite station stands, for a favourite kept without its
// position (every one saved before positions were kept, and those the
// station page saves): the service's station search by the station's name,
// and in its answer the entry with the favourite's StationID that names a
// position. A name shared by other stations never lends them its place.
class StationPositionLookup {
 public:
  // Nothing to ask for a favourite without an id or a name.
  static std::optional<std::string> url(const FavouriteStationRecord& favourite);
  // The station's record from the search's answer, or nothing.
  static std::optional<StationRecord> stationIn(const Json& reply, const std::string& stationId);
};
