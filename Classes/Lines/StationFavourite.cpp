#include "StationFavourite.h"

#include "PublicMethod.h"

std::string StationFavourite::favouriteName(const std::string& stationName, const std::string& stationMemo) {
  if (stationMemo.empty()) return stationName;
  return stationName + "（" + stationMemo + "）";
}

bool StationFavourite::isFavourite(const std::string& stationId) { return PublicMethod::isFavouriteStation(stationId); }

bool StationFavourite::toggle(const std::string& stationId, const std::string& name, const Json& station) {
  if (isFavourite(stationId)) {
    PublicMethod::deleteFavouriteStation(stationId);
    return false;
  }
  PublicMethod::saveFavouriteStation(name, station);
  return true;
}
