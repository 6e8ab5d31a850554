/*
 * Stores a trip point as a JSON object of texts, so that points from the service, the map and the
 * history read alike. Both ways of filling pass values through textForm, and field reads them back
 * by key.
 */
#include "TripPointRecord.h"

#include "CoordinateText.h"
#include "RecordFields.h"

namespace {

// Keys outside this list are dropped when a stored record is read.
constexpr const char* kKeys[] = {"HasPoint", "StationID", "StationName", "StationMemo", "Longitude", "Latitude"};

}  // namespace

std::string TripPointRecord::textForm(const Json& value) {
  // Null becomes a text of its own, while field returns an empty string for a key that is missing
  // altogether.
  if (value.is_null()) return kAbsent;
  if (value.is_string() || value.is_number()) return RecordFields::textOf(value);
  return value.dump();
}

void TripPointRecord::fill(const Json& stationId, const Json& stationName, const Json& stationMemo,
                           const Json& longitude, const Json& latitude) {
  fields_ = Json{{"HasPoint", "1"},
                 {"StationID", textForm(stationId)},
                 {"StationName", textForm(stationName)},
                 {"StationMemo", textForm(stationMemo)},
                 {"Longitude", textForm(longitude)},
                 {"Latitude", textForm(latitude)}};
}

void TripPointRecord::fillFrom(const Json& stored) {
  // Clearing first keeps the previous point's values from showing through where the stored record
  // lacks a key.
  clear();
  if (!stored.is_object()) return;
  for (const char* key : kKeys) {
    const auto found = stored.find(key);
    if (found != stored.end()) fields_[key] = textForm(*found);
  }
}

std::string TripPointRecord::field(const char* key) const {
  const auto found = fields_.find(key);
  return found == fields_.end() ? std::string() : textForm(*found);
}

std::optional<Coordinate2D> TripPointRecord::endpoint() const {
  if (!hasPoint()) return std::nullopt;
  return CoordinateText::pointOf(field("Longitude"), field("Latitude"));
}
