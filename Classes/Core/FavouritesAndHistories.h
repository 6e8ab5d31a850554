#pragma once

#include "BusHistoryRecord.h"
#include "FavouriteStationRecord.h"
#include "RoadWayHistoryRecord.h"
#include "RoadWayPlanRecord.h"
#include "RouteStationRecord.h"
#include "StationHistoryRecord.h"
#include "Value.h"

#include <string>
#include <vector>

// The rider's favourites and histories: ordered lists in the store, one key
// per list. Pages read and change them only through this class, so the
// order, the de-duplication and the caps are the same wherever a list
// changes. Every change reads the stored list, changes a copy and writes the
// whole list back, also when nothing matched. Histories hold the 10 newest
// entries, newest first; favourites are uncapped. A re-saved entry replaces
// its older copy. Readers return copies; a stored value that is not a list
// reads as empty, entries that are not keyed records are skipped (and are
// gone after the next change).
class FavouritesAndHistories {
 public:
  static constexpr std::size_t kHistoryCap = 10;

  // --- Line and line-at-station history ("RouteStationHistory") ---
  static void saveRouteStationHistory(const std::string& routeId, const std::string& routeName,
                                      const std::string& segmentId, const std::string& segmentName,
                                      const std::string& stationId, const std::string& stationName);
  static void saveRouteHistory(const std::string& routeId, const std::string& routeName,
                               const std::string& segmentId, const std::string& segmentName);
  static std::vector<RouteStationRecord> getRouteStationHistory();
  // Removes the first entry of the line, whatever its direction and station.
  static std::vector<RouteStationRecord> deleteRouteHistory(const std::string& routeId);
  static std::vector<RouteStationRecord> deleteAllRouteHistory();

  // --- Line and line-at-station favourites ("FavouriteRouteStation") ---
  static void saveFavouriteRouteStation(const std::string& routeId, const std::string& routeName,
                                        const std::string& segmentId, const std::string& segmentName,
                                        const std::string& stationId, const std::string& stationName);
  static void saveFavouriteRoute(const std::string& routeId, const std::string& routeName,
                                 const std::string& segmentId, const std::string& segmentName);
  static std::vector<RouteStationRecord> getFavouriteRouteStation();
  static bool isFavouriteRoute(const std::string& routeId);
  static bool isFavouriteRouteStation(const std::string& routeId, const std::string& segmentId,
                                      const std::string& stationId);
  static std::vector<RouteStationRecord> deleteFavouriteRoute(const std::string& routeId);
  static std::vector<RouteStationRecord> deleteFavouriteRouteStation(const std::string& routeId,
                                                                     const std::string& segmentId,
                                                                     const std::string& stationId);
  static std::vector<RouteStationRecord> deleteAllFavouriteRouteStation();

  // --- Station history ("StationHistory") ---
  static void saveStationHistory(const std::string& stationId, const std::string& stationName,
                                 const std::string& name);
  static std::vector<StationHistoryRecord> getStationHistory();
  static std::vector<StationHistoryRecord> deleteStationHistory(const std::string& stationId);
  static std::vector<StationHistoryRecord> deleteAllStationHistory();

  // --- Station favourites ("FavouriteStation") ---
  // The station record holds StationID and StationName (ids may be numbers),
  // and its Longitude and Latitude when it knows them.
  static void saveFavouriteStation(const std::string& name, const Json& station);
  static std::vector<FavouriteStationRecord> getFavouriteStation();
  static bool isFavouriteStation(const std::string& stationId);
  static std::vector<FavouriteStationRecord> deleteFavouriteStation(const std::string& stationId);
  static std::vector<FavouriteStationRecord> deleteAllFavouriteStation();

  // --- Vehicle history ("BusHistory"): cleared only as a whole ---
  static void saveBusHistory(const std::string& busName);
  static std::vector<BusHistoryRecord> getBusHistory();
  static std::vector<BusHistoryRecord> deleteAllBusHistory();

  // --- Trip history ("RoadWayHistory"): every search is kept, repeats too ---
  static void saveRoadWayHistory(const Json& startPoint, const Json& overPoint, const std::string& name);
  static std::vector<RoadWayHistoryRecord> getRoadWayHistory();
  // A position outside the list leaves it unchanged.
  static std::vector<RoadWayHistoryRecord> deleteRoadWayHistory(long long position);
  static std::vector<RoadWayHistoryRecord> deleteAllRoadWayHistory();

  // --- Trip-plan favourites ("FavouriteRoadWayPlan") ---
  static void saveFavouriteRoadWayPlan(const std::string& name, const Json& plan);
  static std::vector<RoadWayPlanRecord> getFavouriteRoadWayPlan();
  static bool isFavouriteRoadWayPlan(const std::string& name, const std::string& detail);
  static std::vector<RoadWayPlanRecord> deleteFavouriteRoadWayPlan(const std::string& name,
                                                                   const std::string& detail);
  static std::vector<RoadWayPlanRecord> deleteAllFavouriteRoadWayPlan();

  // --- News favourites ("FavouriteNews"): oldest first, items kept as they came ---
  // A re-saved item moves to the end. An item that is not a keyed record is
  // not added.
  static void saveNews(const Json& news);
  static std::vector<Json> getFavouriteNews();
  static bool isFavouriteNews(const std::string& newsId);
  static std::vector<Json> deleteFavouriteNews(const std::string& newsId);
  static std::vector<Json> deleteAllFavouriteNews();
};
