#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "FavouriteStationRecord.h"
#include "PageLinks.h"
#include "RoadWayPlanRecord.h"
#include "RouteStationRecord.h"
#include "Value.h"

// The favourites page's list for one mode, read from the store, and what a
// row opens, deletes and clears. Each row remembers the stored list it came
// from, so that opening or deleting it always acts on that list: a line
// favourite that lacks its line name is still a line favourite, and
// deleting it never touches the station favourites.
class FavouriteList {
 public:
  // The page's modes (xianluOrGongjiao).
  enum Mode { kPlans = 0, kLinesAndStations = 1, kNews = 2 };

  // A news favourite keeps its entry as it was stored, for the news pager.
  using Entry = std::variant<RouteStationRecord, FavouriteStationRecord, NewsRecord, RoadWayPlanRecord>;

  struct Row {
    Entry entry;
    std::string text;
  };

  // Mode 1: the line favourites in stored order, then the station
  // favourites; mode 2: the news favourites; mode 0: the saved plans. Any
  // other mode lists nothing.
  static std::vector<Row> read(int mode);

  // The page the row at `index` opens. The news pager gets every news row
  // of the list to page through.
  static std::optional<PageLink> linkFor(const std::vector<Row>& rows, std::size_t index);

  // Deletes the row's entry from the list it came from; the other lists
  // and the other entries stay as stored.
  static void remove(const Row& row);
  // Empties the lists the mode shows.
  static void clear(int mode);

  // A news title up to (not including) its first ASCII "?".
  static std::string newsTitle(const NewsRecord& item);
};
