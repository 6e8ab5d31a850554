/*
 * Turns the stored favourites of one mode into rows, and rows into page links or deletions. read
 * pairs each record with its display text in a variant entry, and linkFor and remove later choose
 * their action by the type that entry holds. Nothing is cached here, so rows read earlier do not
 * follow later changes to the store.
 */
#include "FavouriteList.h"

#include "FavouritesAndHistories.h"

namespace {

std::string lineText(const RouteStationRecord& line) {
  return line.RouteName + " " + line.name + " " + line.StationName;
}

std::string stationText(const FavouriteStationRecord& station) { return station.name; }

// Inherits the call operator of every lambda given to it, so std::visit can pick one by the
// entry's type. A new entry type without a matching handler fails to compile.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Deduces the handler types from the lambdas in the braces, whose types cannot be written out.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

// Cuts the title at its first question mark: "Roadworks?id=7" gives "Roadworks". Without one, find
// returns npos and substr keeps the whole title.
std::string FavouriteList::newsTitle(const NewsRecord& item) { return item.Title.substr(0, item.Title.find('?')); }

std::vector<FavouriteList::Row> FavouriteList::read(int mode) {
  std::vector<Row> rows;
  switch (mode) {
    case kLinesAndStations:
      for (auto& line : FavouritesAndHistories::getFavouriteRouteStation()) {
        // The text is made before the record is moved into the row, as the move may leave its
        // strings empty.
        std::string text = lineText(line);
        rows.push_back({std::move(line), std::move(text)});
      }
      // Stations follow all the lines, so with 3 lines the first station is row 3.
      for (auto& station : FavouritesAndHistories::getFavouriteStation()) {
        std::string text = stationText(station);
        rows.push_back({std::move(station), std::move(text)});
      }
      break;
    case kNews:
      // A stored entry that is no news item is no row.
      for (auto& item : NewsRecord::listFrom(Json(FavouritesAndHistories::getFavouriteNews()))) {
        std::string text = newsTitle(item);
        rows.push_back({std::move(item), std::move(text)});
      }
      break;
    case kPlans:
      for (auto& plan : FavouritesAndHistories::getFavouriteRoadWayPlan()) {
        std::string text = plan.name();
        rows.push_back({std::move(plan), std::move(text)});
      }
      break;
    // An unknown mode gives an empty list.
    default: break;
  }
  return rows;
}

std::optional<PageLink> FavouriteList::linkFor(const std::vector<Row>& rows, std::size_t index) {
  // Also covers an empty list, where even index 0 has no row.
  if (index >= rows.size()) return std::nullopt;
  // Each handler names PageLink as its return type because std::visit needs the same type from all
  // of them.
  return std::visit(
      Overloaded{
          [](const RouteStationRecord& line) -> PageLink {
            return EachBusListPageLink{.ShowTitle = line.StationName,
                                       .Showid = line.StationID,
                                       .title = line.RouteName,
                                       .RouteID = line.RouteID,
                                       .SegmentID = line.SegmentID,
                                       .SegmentName = line.SegmentName};
          },
          [](const FavouriteStationRecord& station) -> PageLink {
            return EveryBusInZhanDianPageLink{.StationID = station.StationID, .title = station.StationName};
          },
          [&rows, index](const NewsRecord& news) -> PageLink {
            // The link carries the whole news list beside the tapped item. CurrentIndex is the row
            // index, and it matches the position in InfoArray because read(kNews) yields only news
            // rows, in the same order.
            AdvertisingDetailLink link{.ContentDict = news, .CurrentIndex = static_cast<int>(index)};
            for (const Row& row : rows) {
              if (const auto* item = std::get_if<NewsRecord>(&row.entry)) link.InfoArray.push_back(*item);
            }
            return link;
          },
          [](const RoadWayPlanRecord& plan) -> PageLink { return BusroutesPageDetailLink::ofSavedPlan(plan); },
      },
      rows[index].entry);
}

// Deletes from the store only; the caller's rows stay as they were. A line is identified by route,
// segment and station together, a plan by its name and detail text.
void FavouriteList::remove(const Row& row) {
  std::visit(Overloaded{
                 [](const RouteStationRecord& line) {
                   FavouritesAndHistories::deleteFavouriteRouteStation(line.RouteID, line.SegmentID, line.StationID);
                 },
                 [](const FavouriteStationRecord& station) {
                   FavouritesAndHistories::deleteFavouriteStation(station.StationID);
                 },
                 [](const NewsRecord& news) { FavouritesAndHistories::deleteFavouriteNews(news.ID); },
                 [](const RoadWayPlanRecord& plan) {
                   FavouritesAndHistories::deleteFavouriteRoadWayPlan(plan.name(), plan.detailText());
                 },
             },
             row.entry);
}

void FavouriteList::clear(int mode) {
  switch (mode) {
    // This mode lists two kinds of favourites, so both stores are emptied.
    case kLinesAndStations:
      FavouritesAndHistories::deleteAllFavouriteRouteStation();
      FavouritesAndHistories::deleteAllFavouriteStation();
      break;
    case kNews: FavouritesAndHistories::deleteAllFavouriteNews(); break;
    case kPlans: FavouritesAndHistories::deleteAllFavouriteRoadWayPlan(); break;
    default: break;
  }
}
