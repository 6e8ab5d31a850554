/*
 * Keeps favourites and histories of lines, stations, vehicles, trips, trip plans and news as JSON
 * arrays in the store behind PublicMethod. The public methods build a record or a match test and
 * pass it to one of eight StoredList objects, which differ in store key, cap and placement. A
 * StoredList keeps no entries in memory: an operation reads the array, changes a copy and writes
 * the whole array back. No lock spans that read and write, so changes to the same list must not
 * overlap.
 */
#include "FavouritesAndHistories.h"

#include "PublicMethod.h"
#include "RecordFields.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Entries are kept as typed records, except the news items, which stay the
// keyed records they came as.
template <class Record>
Record decodeEntry(const Json& entry) {
  return Record::from(entry);
}
// Json has no from method, so raw items need their own version. They pass through whole, and
// fields this code does not know are kept.
template <>
Json decodeEntry<Json>(const Json& entry) {
  return entry;
}

template <class Record>
Json encodeEntry(const Record& record) {
  return record.toJson();
}
template <>
Json encodeEntry<Json>(const Json& entry) {
  return entry;
}

// With AtFront a list reads newest first, with AtEnd oldest first.
enum class Placement { AtFront, AtEnd };

// One list in the store and the read-copy-change-write every operation on it
// goes through, so that order, de-duplication and caps are the same for all
// lists.
template <class Record>
class StoredList {
 public:
  using Records = std::vector<Record>;
  using Match = std::function<bool(const Record&)>;

  // A cap belongs with AtFront only: save trims from the back, which in an AtEnd list is where the
  // new entry has just gone. The key is kept as a bare pointer and must outlive the list, as a
  // string literal does.
  StoredList(const char* key, std::optional<std::size_t> cap, Placement placement)
      : key_(key), cap_(cap), placement_(placement) {}

  Records read() const {
    Records records;
    const Value stored = PublicMethod::getObjectForKey(key_);
    // A missing key and a value of another type both read as an empty list.
    if (!stored || !stored->is_array()) return records;
    for (const Json& entry : *stored) {
      // Entries that are not objects are skipped here, and the next write therefore removes them
      // from the store as well.
      if (entry.is_object()) records.push_back(decodeEntry<Record>(entry));
    }
    return records;
  }

  // Removes the first entry that is the same as the new one (when the list
  // de-duplicates), places the new one, then drops the oldest beyond the cap.
  void save(const Record& record, const Match& sameEntry) const {
    Records records = read();
    // Erasing before inserting turns a repeated save into a move: with A, B, C stored at the
    // front, saving C gives C, A, B, and a full list loses no other entry. An empty function tests
    // false, so passing nullptr keeps duplicates.
    if (sameEntry) eraseFirst(records, sameEntry);
    if (placement_ == Placement::AtFront) {
      records.insert(records.begin(), record);
    } else {
      records.push_back(record);
    }
    while (cap_ && records.size() > *cap_) records.pop_back();
    write(records);
  }

  bool contains(const Match& matches) const {
    const Records records = read();
    return std::any_of(records.begin(), records.end(), matches);
  }

  // Later matches stay. The list is written back even when nothing matched, and the result is what
  // is now stored, so a caller needs no second read.
  Records removeFirst(const Match& matches) const {
    Records records = read();
    eraseFirst(records, matches);
    write(records);
    return records;
  }

  // The position counts the records as read returns them, not the raw array slots, since read may
  // have skipped some.
  Records removeAt(long long position) const {
    Records records = read();
    // The sign is tested before the cast, which would turn -1 into a huge number. A position out
    // of range leaves the list as it was.
    if (position >= 0 && static_cast<unsigned long long>(position) < records.size()) {
      records.erase(records.begin() + position);
    }
    write(records);
    return records;
  }

  // Stores an empty array under the key instead of removing the key; read gives an empty list
  // either way.
  Records clear() const {
    write({});
    return {};
  }

 private:
  static void eraseFirst(Records& records, const Match& matches) {
    const auto found = std::find_if(records.begin(), records.end(), matches);
    if (found != records.end()) records.erase(found);
  }

  void write(const Records& records) const {
    // Starting from an explicit array makes an empty list go out as [] and not as null.
    Json list = Json::array();
    for (const Record& record : records) list.push_back(encodeEntry(record));
    PublicMethod::setObject(list, key_);
  }

  const char* key_;
  std::optional<std::size_t> cap_;
  Placement placement_;
};

constexpr std::optional<std::size_t> kUncapped = std::nullopt;

// The key texts name data already saved on the device: under a changed key, earlier entries would
// no longer be found. The capped lists are the histories; favourites grow until the user deletes
// them.
const StoredList<RouteStationRecord> routeHistory{"RouteStationHistory", FavouritesAndHistories::kHistoryCap,
                                                  Placement::AtFront};
const StoredList<RouteStationRecord> favouriteRoutes{"FavouriteRouteStation", kUncapped, Placement::AtFront};
const StoredList<StationHistoryRecord> stationHistory{"StationHistory", FavouritesAndHistories::kHistoryCap,
                                                      Placement::AtFront};
const StoredList<FavouriteStationRecord> favouriteStations{"FavouriteStation", kUncapped, Placement::AtFront};
const StoredList<BusHistoryRecord> busHistory{"BusHistory", FavouritesAndHistories::kHistoryCap,
                                              Placement::AtFront};
const StoredList<RoadWayHistoryRecord> roadWayHistory{"RoadWayHistory", FavouritesAndHistories::kHistoryCap,
                                                      Placement::AtFront};
const StoredList<RoadWayPlanRecord> favouritePlans{"FavouriteRoadWayPlan", kUncapped, Placement::AtFront};
const StoredList<Json> favouriteNews{"FavouriteNews", kUncapped, Placement::AtEnd};

// All seven arguments are strings, so the compiler cannot catch two that are swapped; keep them in
// the field order of the record.
RouteStationRecord routeStation(const std::string& name, const std::string& routeId, const std::string& routeName,
                                const std::string& segmentId, const std::string& segmentName,
                                const std::string& stationId, const std::string& stationName) {
  return RouteStationRecord{name, routeId, routeName, segmentId, segmentName, stationId, stationName};
}

// The record is captured by copy because lineAtStation passes a temporary, which is gone by the
// time the test runs.
auto sameAs(const RouteStationRecord& record) {
  return [record](const RouteStationRecord& entry) { return entry.sameLineDirectionAndStation(record); };
}

// The line id alone is not enough, because the same list also holds entries for that line at a
// single station.
auto wholeLineOf(const std::string& routeId) {
  return [routeId](const RouteStationRecord& entry) { return entry.RouteID == routeId && entry.isWholeLine(); };
}

// Builds a probe with only the ids filled in. This works as long as sameLineDirectionAndStation
// does not compare the names, which are empty here.
auto lineAtStation(const std::string& routeId, const std::string& segmentId, const std::string& stationId) {
  return sameAs(routeStation({}, routeId, {}, segmentId, {}, stationId, {}));
}

// The record type cannot be deduced from the argument, so callers name it.
template <class Record>
auto stationIdIs(const std::string& stationId) {
  return [stationId](const Record& entry) { return entry.StationID == stationId; };
}

// Name and detail identify a plan together: two plans of the same name with different details are
// separate favourites.
auto planIs(const std::string& name, const std::string& detail) {
  return [name, detail](const RoadWayPlanRecord& entry) {
    return entry.name() == name && entry.detailText() == detail;
  };
}

// The stored ID goes through the same RecordFields::text as the one in saveNews, so both sides are
// converted alike before they are compared.
auto newsIdIs(const std::string& newsId) {
  return [newsId](const Json& entry) { return RecordFields::text(entry, "ID") == newsId; };
}

}  // namespace

// --- Line and line-at-station history ---

void FavouritesAndHistories::saveRouteStationHistory(const std::string& routeId, const std::string& routeName,
                                                     const std::string& segmentId, const std::string& segmentName,
                                                     const std::string& stationId, const std::string& stationName) {
  // History entries get an empty display name, unlike the favourites, whose name is built from the
  // direction.
  const auto record = routeStation({}, routeId, routeName, segmentId, segmentName, stationId, stationName);
  routeHistory.save(record, sameAs(record));
}

void FavouritesAndHistories::saveRouteHistory(const std::string& routeId, const std::string& routeName,
                                              const std::string& segmentId, const std::string& segmentName) {
  // Empty station id and name make this an entry for the line as a whole, kept in the same list as
  // the entries for single stations.
  saveRouteStationHistory(routeId, routeName, segmentId, segmentName, {}, {});
}

std::vector<RouteStationRecord> FavouritesAndHistories::getRouteStationHistory() { return routeHistory.read(); }

std::vector<RouteStationRecord> FavouritesAndHistories::deleteRouteHistory(const std::string& routeId) {
  // Only the line id is compared, so this removes the newest entry of the line, with or without a
  // station; older ones remain.
  return routeHistory.removeFirst([&](const RouteStationRecord& entry) { return entry.RouteID == routeId; });
}

std::vector<RouteStationRecord> FavouritesAndHistories::deleteAllRouteHistory() { return routeHistory.clear(); }

// --- Line and line-at-station favourites ---

void FavouritesAndHistories::saveFavouriteRouteStation(const std::string& routeId, const std::string& routeName,
                                                       const std::string& segmentId,
                                                       const std::string& segmentName,
                                                       const std::string& stationId,
                                                       const std::string& stationName) {
  // The display name puts "开往" ("bound for") before the segment name, so a segment named 火车站 is
  // listed as 开往火车站.
  const auto record =
      routeStation("开往" + segmentName, routeId, routeName, segmentId, segmentName, stationId, stationName);
  favouriteRoutes.save(record, sameAs(record));
}

void FavouritesAndHistories::saveFavouriteRoute(const std::string& routeId, const std::string& routeName,
                                                const std::string& segmentId, const std::string& segmentName) {
  saveFavouriteRouteStation(routeId, routeName, segmentId, segmentName, {}, {});
}

std::vector<RouteStationRecord> FavouritesAndHistories::getFavouriteRouteStation() { return favouriteRoutes.read(); }

bool FavouritesAndHistories::isFavouriteRoute(const std::string& routeId) {
  // The segment is not part of the test, so a line saved in either direction counts as a
  // favourite.
  return favouriteRoutes.contains(wholeLineOf(routeId));
}

bool FavouritesAndHistories::isFavouriteRouteStation(const std::string& routeId, const std::string& segmentId,
                                                     const std::string& stationId) {
  return favouriteRoutes.contains(lineAtStation(routeId, segmentId, stationId));
}

std::vector<RouteStationRecord> FavouritesAndHistories::deleteFavouriteRoute(const std::string& routeId) {
  // Entries for a single station of this line are left alone.
  return favouriteRoutes.removeFirst(wholeLineOf(routeId));
}

std::vector<RouteStationRecord> FavouritesAndHistories::deleteFavouriteRouteStation(const std::string& routeId,
                                                                                    const std::string& segmentId,
                                                                                    const std::string& stationId) {
  return favouriteRoutes.removeFirst(lineAtStation(routeId, segmentId, stationId));
}

std::vector<RouteStationRecord> FavouritesAndHistories::deleteAllFavouriteRouteStation() {
  return favouriteRoutes.clear();
}

// --- Station history ---

void FavouritesAndHistories::saveStationHistory(const std::string& stationId, const std::string& stationName,
                                                const std::string& name) {
  // Only the station id decides what is a repeat, so visiting a station again moves it to the
  // front with the names given this time.
  stationHistory.save(StationHistoryRecord{name, stationId, stationName},
                      stationIdIs<StationHistoryRecord>(stationId));
}

std::vector<StationHistoryRecord> FavouritesAndHistories::getStationHistory() { return stationHistory.read(); }

std::vector<StationHistoryRecord> FavouritesAndHistories::deleteStationHistory(const std::string& stationId) {
  return stationHistory.removeFirst(stationIdIs<StationHistoryRecord>(stationId));
}

std::vector<StationHistoryRecord> FavouritesAndHistories::deleteAllStationHistory() { return stationHistory.clear(); }

// --- Station favourites ---

void FavouritesAndHistories::saveFavouriteStation(const std::string& name, const Json& station) {
  FavouriteStationRecord record = FavouriteStationRecord::from(station);
  // Set after the conversion, because from fills name from the station's own "name" field and
  // would otherwise win over the caller's choice.
  record.name = name;
  // The new record replaces the old one entirely: saving a station again without a position also
  // loses the position stored before.
  favouriteStations.save(record, stationIdIs<FavouriteStationRecord>(record.StationID));
}

std::vector<FavouriteStationRecord> FavouritesAndHistories::getFavouriteStation() {
  return favouriteStations.read();
}

bool FavouritesAndHistories::isFavouriteStation(const std::string& stationId) {
  return favouriteStations.contains(stationIdIs<FavouriteStationRecord>(stationId));
}

std::vector<FavouriteStationRecord> FavouritesAndHistories::deleteFavouriteStation(const std::string& stationId) {
  return favouriteStations.removeFirst(stationIdIs<FavouriteStationRecord>(stationId));
}

std::vector<FavouriteStationRecord> FavouritesAndHistories::deleteAllFavouriteStation() {
  return favouriteStations.clear();
}

// --- Vehicle history ---

void FavouritesAndHistories::saveBusHistory(const std::string& busName) {
  // The vehicle name is the identity as well as the content, so a repeated search only moves the
  // entry to the front.
  busHistory.save(BusHistoryRecord{busName},
                  [&](const BusHistoryRecord& entry) { return entry.idString == busName; });
}

std::vector<BusHistoryRecord> FavouritesAndHistories::getBusHistory() { return busHistory.read(); }

std::vector<BusHistoryRecord> FavouritesAndHistories::deleteAllBusHistory() { return busHistory.clear(); }

// --- Trip history ---

void FavouritesAndHistories::saveRoadWayHistory(const Json& startPoint, const Json& overPoint,
                                                const std::string& name) {
  // The nullptr turns de-duplication off, so the same trip searched twice is listed twice and uses
  // two places under the cap.
  roadWayHistory.save(RoadWayHistoryRecord{name, startPoint, overPoint}, nullptr);
}

std::vector<RoadWayHistoryRecord> FavouritesAndHistories::getRoadWayHistory() { return roadWayHistory.read(); }

std::vector<RoadWayHistoryRecord> FavouritesAndHistories::deleteRoadWayHistory(long long position) {
  // Trips have no id to match, hence the position. It refers to the list as last read: a new save
  // shifts every entry back by one, and a deletion moves the later ones forward.
  return roadWayHistory.removeAt(position);
}

std::vector<RoadWayHistoryRecord> FavouritesAndHistories::deleteAllRoadWayHistory() { return roadWayHistory.clear(); }

// --- Trip-plan favourites ---

void FavouritesAndHistories::saveFavouriteRoadWayPlan(const std::string& name, const Json& plan) {
  // The record is built first because its detail text, worked out from the plan, is half of what
  // identifies it. Lookups and deletions must pass that same text.
  const RoadWayPlanRecord record = RoadWayPlanRecord::named(name, plan);
  favouritePlans.save(record, planIs(name, record.detailText()));
}

std::vector<RoadWayPlanRecord> FavouritesAndHistories::getFavouriteRoadWayPlan() { return favouritePlans.read(); }

bool FavouritesAndHistories::isFavouriteRoadWayPlan(const std::string& name, const std::string& detail) {
  return favouritePlans.contains(planIs(name, detail));
}

std::vector<RoadWayPlanRecord> FavouritesAndHistories::deleteFavouriteRoadWayPlan(const std::string& name,
                                                                                 const std::string& detail) {
  return favouritePlans.removeFirst(planIs(name, detail));
}

std::vector<RoadWayPlanRecord> FavouritesAndHistories::deleteAllFavouriteRoadWayPlan() {
  return favouritePlans.clear();
}

// --- News favourites ---

void FavouritesAndHistories::saveNews(const Json& news) {
  if (!news.is_object()) return;  // nothing a reader could show
  // The item is stored whole. Saving one with a known ID drops the old copy and adds the new one
  // at the end, so it changes place as well as content.
  favouriteNews.save(news, newsIdIs(RecordFields::text(news, "ID")));
}

std::vector<Json> FavouritesAndHistories::getFavouriteNews() { return favouriteNews.read(); }

bool FavouritesAndHistories::isFavouriteNews(const std::string& newsId) {
  return favouriteNews.contains(newsIdIs(newsId));
}

std::vector<Json> FavouritesAndHistories::deleteFavouriteNews(const std::string& newsId) {
  return favouriteNews.removeFirst(newsIdIs(newsId));
}

std::vector<Json> FavouritesAndHistories::deleteAllFavouriteNews() { return favouriteNews.clear(); }
