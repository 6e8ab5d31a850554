/*
 * Builds the name a station is kept under and passes lookups and changes on to the shared
 * favourites.
 */
#include "StationFavourite.h"

#include "FavouritesAndHistories.h"

std::string StationFavourite::favouriteName(const std::string& stationName, const std::string& stationMemo) {
  if (stationMemo.empty()) return stationName;
  return stationName + "（" + stationMemo + "）";
}

bool StationFavourite::isFavourite(const std::string& stationId) {
  return FavouritesAndHistories::isFavouriteStation(stationId);
}

// Lookup and removal go by the station ID alone; name and record matter only when saving.
bool StationFavourite::toggle(const std::string& stationId, const std::string& name, const Json& station) {
  if (isFavourite(stationId)) {
    FavouritesAndHistories::deleteFavouriteStation(stationId);
    return false;
  }
  FavouritesAndHistories::saveFavouriteStation(name, station);
  return true;
}
