/*
 * Produces completion rows from two sources, the stored all-lines reply for lines and service
 * replies for stations and vehicles, and turns a chosen row into a page link. The mode given at
 * construction decides how a reply is read, which request is built and which history is written.
 * Titles are made separately from rows, so the placeholder exists only as a title.
 */
#include "BusCompletion.h"

#include <algorithm>

#include "BusNameRecord.h"
#include "BusServiceUrls.h"
#include "FavouritesAndHistories.h"
#include "PublicMethod.h"
#include "ReplyReader.h"
#include "RouteRecord.h"
#include "StartupRequests.h"
#include "StationRecord.h"

std::optional<std::vector<BusCompletion::Row>> BusCompletion::matchLines(const std::string& text) {
  const Value stored = PublicMethod::getObjectForKey(StartupRequests::kAllBusInfoKey);
  // The reply is stored as raw text, so anything but a non-empty string counts as not stored.
  if (!stored || !stored->is_string() || stored->get_ref<const std::string&>().empty()) return std::nullopt;
  const auto lines = RouteRecord::listFromReply(net::ReplyReader::json(stored->get_ref<const std::string&>()));
  // No value means there is nothing to search, while an empty vector means that no line matched;
  // the page hides the list for the first and shows the placeholder for the second.
  if (lines.empty()) return std::nullopt;
  std::vector<Row> rows;
  for (const RouteRecord& line : lines) {
    // find() matches anywhere in the name, so "1" also finds "21"; an empty text would match every
    // line.
    if (line.RouteName.find(text) != std::string::npos) rows.push_back(Row{line.RouteName, line.RouteID, {}});
  }
  return rows;
}

std::vector<BusCompletion::Row> BusCompletion::rowsOfReply(const Json& reply) const {
  std::vector<Row> rows;
  if (mode_ == BusQueryMode::Station) {
    // Only this page lists stations, and it writes the memo right after the name.
    for (const StationRecord& station : StationRecord::listFrom(reply))
      rows.push_back(
          Row{station.StationName.value + station.StationMemo.value, station.StationID, station.StationName.value});
  } else if (mode_ == BusQueryMode::Vehicle) {
    // A vehicle has no separate name, so its Cardid serves as both title and id.
    for (const BusNameRecord& vehicle : BusNameRecord::listFrom(reply))
      rows.push_back(Row{vehicle.Cardid, vehicle.Cardid, {}});
  }
  return rows;
}

std::string BusCompletion::requestUrl(const std::string& text) const {
  // Line mode would also get the station request here, so callers must match lines with
  // matchLines() instead.
  return mode_ == BusQueryMode::Vehicle ? BusServiceUrls::Query_BusByBusName(text)
                                        : BusServiceUrls::Query_StaByStationNameOri(text);
}

std::vector<std::string> BusCompletion::titlesShown(const std::vector<Row>& rows) {
  if (rows.empty()) return {kNoLine};
  std::vector<std::string> titles;
  titles.reserve(rows.size());
  for (const Row& row : rows) titles.push_back(row.title);
  return titles;
}

std::optional<PageLink> BusCompletion::open(const Row& row) const {
  switch (mode_) {
    case BusQueryMode::Line:
      if (row.title == kNoLine) return std::nullopt;
      // History is written before the link is returned, so call this only for a row the rider has
      // really chosen.
      FavouritesAndHistories::saveRouteHistory(row.id, row.title, "", "");
      return EachBusListPageLink{.title = row.title, .RouteID = row.id};
    case BusQueryMode::Station:
      FavouritesAndHistories::saveStationHistory(row.id, row.name, row.title);
      return EveryBusInZhanDianPageLink{.StationID = row.id, .title = row.name};
    case BusQueryMode::Vehicle:
      // Only the search button writes the vehicle history.
      return EachBusInfoLink{.title = "车辆查询", .idString = row.id};
  }
  return std::nullopt;
}
