/*
 * Turns store records into rows that can be shown, opened and deleted by. Mode and list kind
 * together pick the store call, and the records it returns pass through the row maker for their
 * type. Deleting and clearing fill rows_ from the list the store hands back, so they need no load
 * afterwards. Because rows_ is then replaced whole, a row index taken before a change may name
 * another entry after it.
 */
#include "BusStoredList.h"

#include "FavouritesAndHistories.h"

namespace {

using Row = BusStoredList::Row;

// The three ids go in twice: inside the link for the page the row opens, and beside it as the keys
// that removeFavourite and removeHistory draw on.
Row lineRow(const RouteStationRecord& entry) {
  return Row{.title = entry.RouteName + " " + entry.name + " " + entry.StationName,
             .opens = EachBusListPageLink{.ShowTitle = entry.StationName,
                                          .Showid = entry.StationID,
                                          .title = entry.RouteName,
                                          .RouteID = entry.RouteID,
                                          .SegmentID = entry.SegmentID,
                                          .SegmentName = entry.SegmentName},
             .RouteID = entry.RouteID,
             .SegmentID = entry.SegmentID,
             .StationID = entry.StationID};
}

// A template, so that favourites and history may use different record types; each needs only name,
// StationName and StationID.
template <class StationEntry>
Row stationRow(const StationEntry& entry) {
  return Row{.title = entry.name,
             .opens = EveryBusInZhanDianPageLink{.StationID = entry.StationID, .title = entry.StationName},
             .StationID = entry.StationID};
}

Row vehicleRow(const BusHistoryRecord& entry) {
  return Row{.title = entry.idString,
             .deletable = false,
             .opens = EachBusInfoLink{.title = "车辆查询", .idString = entry.idString}};
}

// Keeps the store's order with one row per entry, so row 2 stands for the third entry.
template <class Entry, class MakeRow>
std::vector<Row> rowsOf(const std::vector<Entry>& entries, MakeRow makeRow) {
  std::vector<Row> rows;
  rows.reserve(entries.size());
  for (const Entry& entry : entries) rows.push_back(makeRow(entry));
  return rows;
}

std::vector<Row> vehicleRows(const std::vector<BusHistoryRecord>& entries) { return rowsOf(entries, vehicleRow); }
std::vector<Row> lineRows(const std::vector<RouteStationRecord>& entries) { return rowsOf(entries, lineRow); }
template <class StationEntry>
std::vector<Row> stationRows(const std::vector<StationEntry>& entries) {
  return rowsOf(entries, stationRow<StationEntry>);
}

}  // namespace

void BusStoredList::load() {
  const bool favourites = kind_ == Kind::Favourites;
  switch (mode_) {
    case BusQueryMode::Line:
      rows_ = lineRows(favourites ? FavouritesAndHistories::getFavouriteRouteStation()
                                  : FavouritesAndHistories::getRouteStationHistory());
      break;
    case BusQueryMode::Station:
      // Each arm is converted to rows first, since both sides of the conditional must come to one
      // type.
      rows_ = favourites ? stationRows(FavouritesAndHistories::getFavouriteStation())
                         : stationRows(FavouritesAndHistories::getStationHistory());
      break;
    case BusQueryMode::Vehicle:
      // Vehicles have no favourites.
      rows_ = favourites ? std::vector<Row>{} : vehicleRows(FavouritesAndHistories::getBusHistory());
      break;
  }
}

void BusStoredList::remove(std::size_t row) {
  if (row >= rows_.size()) return;
  // A copy, because the removal assigns a new vector to rows_ and a reference into the old
  // contents would dangle from then on.
  const Row entry = rows_[row];
  if (kind_ == Kind::Favourites)
    removeFavourite(entry);
  else
    removeHistory(entry);
}

void BusStoredList::removeFavourite(const Row& row) {
  switch (mode_) {
    case BusQueryMode::Line:
      rows_ = lineRows(FavouritesAndHistories::deleteFavouriteRouteStation(row.RouteID, row.SegmentID, row.StationID));
      break;
    case BusQueryMode::Station:
      rows_ = stationRows(FavouritesAndHistories::deleteFavouriteStation(row.StationID));
      break;
    case BusQueryMode::Vehicle:
      break;
  }
}

void BusStoredList::removeHistory(const Row& row) {
  switch (mode_) {
    case BusQueryMode::Line:
      // Only the line's id goes to the store here, while a favourite line is named by line,
      // segment and station together.
      rows_ = lineRows(FavouritesAndHistories::deleteRouteHistory(row.RouteID));
      break;
    case BusQueryMode::Station:
      rows_ = stationRows(FavouritesAndHistories::deleteStationHistory(row.StationID));
      break;
    case BusQueryMode::Vehicle:
      // A vehicle row has no delete button: the history is cleared as a whole.
      break;
  }
}

void BusStoredList::clear() {
  const bool favourites = kind_ == Kind::Favourites;
  switch (mode_) {
    case BusQueryMode::Line:
      rows_ = lineRows(favourites ? FavouritesAndHistories::deleteAllFavouriteRouteStation()
                                  : FavouritesAndHistories::deleteAllRouteHistory());
      break;
    case BusQueryMode::Station:
      rows_ = favourites ? stationRows(FavouritesAndHistories::deleteAllFavouriteStation())
                         : stationRows(FavouritesAndHistories::deleteAllStationHistory());
      break;
    case BusQueryMode::Vehicle:
      // Favourites need no call here: load leaves them empty for this mode.
      if (!favourites) rows_ = vehicleRows(FavouritesAndHistories::deleteAllBusHistory());
      break;
  }
}
