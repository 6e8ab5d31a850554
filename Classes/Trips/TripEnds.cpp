/*
 * Keeps the trip's start and stop as two records and brings each kind of point into the same five
 * values before storing it. Stations, places and map points all pass through fill, which
 * overwrites the end's record and returns the text form of the name for the field. A station
 * brings its id, while places and map points store an empty one, and that id decides whether the
 * end has a favourite star. History and swap work on whole records, so an end's name and
 * coordinates stay together.
 */
#include "TripEnds.h"

#include <utility>

#include "CoordinateText.h"
#include "FavouritesAndHistories.h"
#include "MapPointRecord.h"
#include "RoadWayHistoryRecord.h"
#include "StationRecord.h"
#include "TripQuery.h"

namespace {

// A field's text as the service sent it; null (kept as absent) when it left
// the field out or sent null.
Json sent(const NullableField<std::string>& field) { return field.isPresent() ? Json(field.value) : Json(); }

// "120.38299" -> "12038299": the picker's five decimals as a whole number
// in 1/100000 degree.
std::string withoutDecimalPoints(std::string text) {
  std::erase(text, '.');
  return text;
}

}  // namespace

std::string TripEnds::fill(End end, const Json& stationId, const Json& stationName, const Json& stationMemo,
                           const Json& longitude, const Json& latitude) {
  recordOf(end).fill(stationId, stationName, stationMemo, longitude, latitude);
  return TripPointRecord::textForm(stationName);
}

std::string TripEnds::setStation(End end, const StationRecord& station) {
  return fill(end, station.StationID, sent(station.StationName), sent(station.StationMemo), sent(station.Longitude),
              sent(station.Latitude));
}

std::string TripEnds::setPlace(End end, const Place& place) {
  return fill(end, "", place.name, place.memo ? Json(*place.memo) : Json(),
              CoordinateText::degrees(place.point.longitude), CoordinateText::degrees(place.point.latitude));
}

std::string TripEnds::setMapPoint(End end, const MapPointRecord& point) {
  return fill(end, "", point.addr, point.addr, withoutDecimalPoints(point.longitude),
              withoutDecimalPoints(point.latitude));
}

std::string TripEnds::ownPosition() { return TripQuery::kMyPosition; }

void TripEnds::setFromHistory(const RoadWayHistoryRecord& entry) {
  start_.fillFrom(entry.startPoint);
  stop_.fillFrom(entry.stopPoint);
}

void TripEnds::swap() { std::swap(start_, stop_); }

std::optional<bool> TripEnds::favouriteState(End end) const {
  const std::string stationId = of(end).stationID();
  // An id stored from a null value reads as kAbsent, not as an empty string, so both forms have to
  // count as no station.
  if (stationId.empty() || stationId == TripPointRecord::kAbsent) return std::nullopt;
  return FavouritesAndHistories::isFavouriteStation(stationId);
}

bool TripEnds::toggleFavourite(End end) {
  const TripPointRecord& record = of(end);
  const std::string stationId = record.stationID();
  // Lookup and removal go by id, but saving hands over the whole record, which carries the
  // position along with the name.
  if (FavouritesAndHistories::isFavouriteStation(stationId)) {
    FavouritesAndHistories::deleteFavouriteStation(stationId);
    return false;
  }
  FavouritesAndHistories::saveFavouriteStation(record.stationName(), record.json());
  return true;
}

void TripEnds::saveToHistory(const std::string& name) const {
  FavouritesAndHistories::saveRoadWayHistory(start_.json(), stop_.json(), name);
}
