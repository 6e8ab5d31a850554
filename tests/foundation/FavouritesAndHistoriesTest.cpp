/*
 * Exercises the stored lists of favourites and histories through the static functions of
 * FavouritesAndHistories, and reads the raw JSON back through PublicMethod to see what was really
 * written. A ListDriver wraps the save and read calls of one list behind plain texts, so one loop
 * can put lists with different record types through the same steps. Each driver works on its own
 * storage key, which lets several lists be tested in one run without disturbing each other. Later
 * tests cover matching rules, the stored format, and damaged or older data.
 */
#include "FavouritesAndHistories.h"

#include "PublicMethod.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class FavouritesAndHistoriesTest : public HeadlessTest {
 protected:
  // An absent key comes back as the text "nothing", so a list that was never stored cannot pass
  // for a stored empty array.
  static Json stored(const std::string& key) { return PublicMethod::getObjectForKey(key).value_or(Json("nothing")); }
};

// A list as the tests drive it: save an entry named by a text, read back the
// entries' distinguishing texts in list order.
struct ListDriver {
  std::string key;
  std::function<void(const std::string&)> save;
  std::function<Texts()> read;
};

// Keeps the order of the records. The field argument is any callable that yields a text, and the
// drivers pass generic lambdas so that one helper serves the different record types.
template <class Record, class Field>
Texts textsOf(const std::vector<Record>& records, Field field) {
  Texts texts;
  for (const Record& record : records) texts.push_back(field(record));
  return texts;
}

// Direction and station are the same for each entry, so the line id alone tells entries apart.
ListDriver routeHistory() {
  return {"RouteStationHistory",
          [](const std::string& id) {
            FavouritesAndHistories::saveRouteStationHistory(id, "L" + id, "1", "东站", "9", "北门");
          },
          [] { return textsOf(FavouritesAndHistories::getRouteStationHistory(), [](auto& r) { return r.RouteID; }); }};
}
// No station is passed, so these entries are whole-line favourites, the kind that
// deleteFavouriteRoute removes.
ListDriver routeFavourites() {
  return {
      "FavouriteRouteStation",
      [](const std::string& id) { FavouritesAndHistories::saveFavouriteRoute(id, "L" + id, "1", "东站"); },
      [] { return textsOf(FavouritesAndHistories::getFavouriteRouteStation(), [](auto& r) { return r.RouteID; }); }};
}
ListDriver stationHistory() {
  return {"StationHistory",
          [](const std::string& id) { FavouritesAndHistories::saveStationHistory(id, "S" + id, "n" + id); },
          [] { return textsOf(FavouritesAndHistories::getStationHistory(), [](auto& r) { return r.StationID; }); }};
}
// The entry's name is "n" plus the id, while reading gives the bare StationID, so a mix-up of the
// two fields would show.
ListDriver stationFavourites() {
  return {"FavouriteStation",
          [](const std::string& id) {
            FavouritesAndHistories::saveFavouriteStation("n" + id, Json{{"StationID", id}, {"StationName", "S" + id}});
          },
          [] { return textsOf(FavouritesAndHistories::getFavouriteStation(), [](auto& r) { return r.StationID; }); }};
}
ListDriver busHistory() {
  return {"BusHistory", [](const std::string& id) { FavouritesAndHistories::saveBusHistory(id); },
          [] { return textsOf(FavouritesAndHistories::getBusHistory(), [](auto& r) { return r.idString; }); }};
}
ListDriver roadWayHistory() {
  return {"RoadWayHistory",
          [](const std::string& id) {
            FavouritesAndHistories::saveRoadWayHistory(Json{{"p", id}}, Json::object(), id);
          },
          [] { return textsOf(FavouritesAndHistories::getRoadWayHistory(), [](auto& r) { return r.name; }); }};
}
// The detail is always "d". Plans are matched by name and detail together, so a delete through
// this driver's list has to pass "d" as well.
ListDriver planFavourites() {
  return {"FavouriteRoadWayPlan",
          [](const std::string& id) {
            FavouritesAndHistories::saveFavouriteRoadWayPlan(id, Json{{"detail", "d"}});
          },
          [] { return textsOf(FavouritesAndHistories::getFavouriteRoadWayPlan(), [](auto& r) { return r.name(); }); }};
}
// News items are read as raw JSON, and the ID is fetched as a string. This driver therefore suits
// lists whose IDs are texts; numeric IDs are checked through stored() instead.
ListDriver newsFavourites() {
  return {"FavouriteNews",
          [](const std::string& id) {
            FavouritesAndHistories::saveNews(Json{{"ID", id}, {"Title", "t"}});
          },
          [] {
            return textsOf(FavouritesAndHistories::getFavouriteNews(),
                           [](auto& n) { return n["ID"].template get<std::string>(); });
          }};
}

// Counts down and includes both ends: numbered(11, 2) gives "11", "10" and so on to "2", ten texts
// in the order of a newest-first list.
Texts numbered(int from, int to) {
  Texts texts;
  for (int i = from; i >= to; --i) texts.push_back(std::to_string(i));
  return texts;
}

TEST_F(FavouritesAndHistoriesTest, HistoriesKeepTheTenNewestNewestFirst) {
  for (const ListDriver& list : {routeHistory(), stationHistory(), busHistory(), roadWayHistory()}) {
    SCOPED_TRACE(list.key);
    // The eleventh save pushes out entry "1", leaving 11 down to 2.
    for (int i = 1; i <= 11; ++i) list.save(std::to_string(i));
    EXPECT_EQ(list.read(), numbered(11, 2));
    // Looking at the stored array shows that the oldest entry was dropped from storage, not just
    // left out when reading.
    EXPECT_EQ(stored(list.key).size(), 10u);
  }
}

TEST_F(FavouritesAndHistoriesTest, FavouritesAreUncapped) {
  for (const ListDriver& list : {routeFavourites(), stationFavourites(), planFavourites()}) {
    SCOPED_TRACE(list.key);
    for (int i = 1; i <= 12; ++i) list.save(std::to_string(i));
    EXPECT_EQ(list.read(), numbered(12, 1));
  }
  // News runs oldest first and so cannot be compared with numbered(12, 1); the count is enough to
  // show that nothing was dropped.
  for (int i = 1; i <= 12; ++i) newsFavourites().save(std::to_string(i));
  EXPECT_EQ(newsFavourites().read().size(), 12u);
}

TEST_F(FavouritesAndHistoriesTest, ResavingMovesTheEntryWithoutGrowingTheList) {
  struct Case {
    ListDriver list;
    Texts expected;
  };
  const Case cases[] = {
      {routeHistory(), {"a", "c", "b"}},   {routeFavourites(), {"a", "c", "b"}}, {stationHistory(), {"a", "c", "b"}},
      {stationFavourites(), {"a", "c", "b"}}, {busHistory(), {"a", "c", "b"}},   {planFavourites(), {"a", "c", "b"}},
      // news is kept oldest first: a re-saved item goes to the end
      {newsFavourites(), {"b", "c", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.key);
    // After a, b, c a newest-first list holds c, b, a; saving a again lifts it to the front and
    // gives a, c, b. News holds a, b, c and moves a to the end, giving b, c, a. Three entries
    // remain in both.
    for (const char* id : {"a", "b", "c", "a"}) c.list.save(id);
    EXPECT_EQ(c.list.read(), c.expected);
  }
}

// Trip searches are the exception to the rule that saving again moves an entry: two equal searches
// give two entries, which is why this list is not among the cases above.
TEST_F(FavouritesAndHistoriesTest, IdenticalTripSearchesAreAllKept) {
  FavouritesAndHistories::saveRoadWayHistory(Json{{"name", "A"}}, Json{{"name", "B"}}, "A -> B");
  FavouritesAndHistories::saveRoadWayHistory(Json{{"name", "A"}}, Json{{"name", "B"}}, "A -> B");
  EXPECT_EQ(roadWayHistory().read(), (Texts{"A -> B", "A -> B"}));
}

TEST_F(FavouritesAndHistoriesTest, LineHistoryTellsEntriesApartByLineDirectionAndStation) {
  // Newest first, the four distinct entries are 8 in direction 1, 7 in direction 1 at S1, 7 in
  // direction 2, and 7 in direction 1. The fifth save matches 7 in direction 2, so it moves to the
  // front with the new name and the count stays four.
  FavouritesAndHistories::saveRouteHistory("7", "7路", "1", "东站");
  FavouritesAndHistories::saveRouteHistory("7", "7路", "2", "西站");
  FavouritesAndHistories::saveRouteStationHistory("7", "7路", "1", "东站", "S1", "北门");
  FavouritesAndHistories::saveRouteHistory("8", "8路", "1", "南站");
  // the same line and direction again takes the new values and moves up
  FavouritesAndHistories::saveRouteHistory("7", "七路", "2", "西站");

  auto history = FavouritesAndHistories::getRouteStationHistory();
  ASSERT_EQ(history.size(), 4u);
  EXPECT_EQ(history[0].SegmentID, "2");
  EXPECT_EQ(history[0].RouteName, "七路");

  // a line saved in two directions: deleting by line removes only the first
  history = FavouritesAndHistories::deleteRouteHistory("7");
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(textsOf(history, [](auto& r) { return r.SegmentID + "/" + r.StationID; }),
            (Texts{"1/", "1/S1", "1/"}));
  // The delete must change the stored list as well as the copy it returns.
  EXPECT_EQ(FavouritesAndHistories::getRouteStationHistory().size(), 3u);
}

TEST_F(FavouritesAndHistoriesTest, WholeLineFavouritesAndLineAtStationFavouritesAreSeparate) {
  FavouritesAndHistories::saveFavouriteRouteStation("7", "7路", "1", "东站", "S1", "北门");
  // A favourite saved for a line at one station does not make the line itself a favourite, and the
  // station lookup needs line, direction and station to agree.
  EXPECT_FALSE(FavouritesAndHistories::isFavouriteRoute("7"));
  EXPECT_TRUE(FavouritesAndHistories::isFavouriteRouteStation("7", "1", "S1"));
  EXPECT_FALSE(FavouritesAndHistories::isFavouriteRouteStation("7", "2", "S1"));

  EXPECT_EQ(FavouritesAndHistories::deleteFavouriteRoute("7").size(), 1u);  // leaves the station entry alone

  FavouritesAndHistories::saveFavouriteRoute("7", "7路", "1", "东站");
  EXPECT_TRUE(FavouritesAndHistories::isFavouriteRoute("7"));
  const auto left = FavouritesAndHistories::deleteFavouriteRouteStation("7", "1", "S1");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].isWholeLine());
  EXPECT_TRUE(FavouritesAndHistories::deleteFavouriteRoute("7").empty());
  EXPECT_FALSE(FavouritesAndHistories::isFavouriteRoute("7"));
}

TEST_F(FavouritesAndHistoriesTest, ResavedFavouriteCarriesTheNewDirectionName) {
  FavouritesAndHistories::saveFavouriteRoute("7", "7路", "1", "东站");
  FavouritesAndHistories::saveFavouriteRoute("7", "7路", "1", "东站新村");
  const auto favourites = FavouritesAndHistories::getFavouriteRouteStation();
  ASSERT_EQ(favourites.size(), 1u);
  // The name is built from the direction name at each save, so it must follow the newer value; the
  // direction name is not part of the match, or there would be two entries.
  EXPECT_EQ(favourites[0].name, "开往东站新村");
}

TEST_F(FavouritesAndHistoriesTest, ListsAreStoredWithTheirKeyNamesAndTexts) {
  FavouritesAndHistories::saveRouteStationHistory("7", "7路", "1", "东站", "S1", "北门");
  FavouritesAndHistories::saveFavouriteRouteStation("7", "7路", "1", "东站", "S1", "北门");
  FavouritesAndHistories::saveStationHistory("S2", "南门", "南门站");
  // The numeric StationID is stored as the text "42", and Extra is dropped because only known
  // fields are kept.
  FavouritesAndHistories::saveFavouriteStation("我的站",
                                               Json{{"StationID", 42}, {"StationName", "西门"}, {"Extra", 1}});
  FavouritesAndHistories::saveBusHistory("苏A1234");
  FavouritesAndHistories::saveRoadWayHistory(Json{{"name", "A"}, {"lon", 118.5}}, Json{{"name", "B"}}, "A -> B");
  // A plan keeps its other fields as they came, including the numeric detail, but the name passed
  // in replaces the "old" one inside the record.
  FavouritesAndHistories::saveFavouriteRoadWayPlan("方案一",
                                                   Json{{"detail", 17}, {"name", "old"}, {"steps", Json::array()}});
  // A news item is stored just as given, so its ID stays a number here.
  FavouritesAndHistories::saveNews(Json{{"ID", 5}, {"Title", "通知"}, {"RealeaseTime", "2014-01-01"}});

  // History and favourite entries share the same seven keys. A history entry leaves the name
  // empty, while a favourite carries the text made from the direction name.
  const Json routeEntry{{"name", ""},         {"RouteID", "7"},   {"RouteName", "7路"},     {"SegmentID", "1"},
                        {"SegmentName", "东站"}, {"StationID", "S1"}, {"StationName", "北门"}};
  Json favouriteEntry = routeEntry;
  favouriteEntry["name"] = "开往东站";

  struct Case {
    const char* key;
    Json expected;
  };
  const Case cases[] = {
      {"RouteStationHistory", Json::array({routeEntry})},
      {"FavouriteRouteStation", Json::array({favouriteEntry})},
      {"StationHistory", Json::array({{{"name", "南门站"}, {"StationID", "S2"}, {"StationName", "南门"}}})},
      {"FavouriteStation", Json::array({{{"name", "我的站"}, {"StationID", "42"}, {"StationName", "西门"}}})},
      {"BusHistory", Json::array({{{"idString", "苏A1234"}}})},
      {"RoadWayHistory", Json::array({{{"name", "A -> B"},
                                       {"startPoint", {{"name", "A"}, {"lon", 118.5}}},
                                       {"stopPoint", {{"name", "B"}}}}})},
      {"FavouriteRoadWayPlan", Json::array({{{"detail", 17}, {"name", "方案一"}, {"steps", Json::array()}}})},
      {"FavouriteNews", Json::array({{{"ID", 5}, {"Title", "通知"}, {"RealeaseTime", "2014-01-01"}}})},
  };
  for (const Case& c : cases) EXPECT_EQ(stored(c.key), c.expected) << c.key;
}

TEST_F(FavouritesAndHistoriesTest, IdsThatCameAsNumbersCompareAsText) {
  // entries written with numeric ids (as older data may hold them)
  PublicMethod::setObject(Json::array({{{"name", "x"}, {"StationID", 42}, {"StationName", "西门"}}}),
                          "FavouriteStation");
  EXPECT_TRUE(FavouritesAndHistories::isFavouriteStation("42"));
  // The text "42" matches the stored number 42, so the old entry is replaced instead of joined by
  // a second one, and the id is now stored as text.
  FavouritesAndHistories::saveFavouriteStation("y", Json{{"StationID", "42"}, {"StationName", "西门"}});
  EXPECT_EQ(stored("FavouriteStation"),
            Json::array({{{"name", "y"}, {"StationID", "42"}, {"StationName", "西门"}}}));

  FavouritesAndHistories::saveNews(Json{{"ID", 5}});
  FavouritesAndHistories::saveNews(Json{{"ID", "6"}});
  // The text "5" matches the number 5 saved first. That item is removed and the new one is
  // appended, so "6" now comes first.
  FavouritesAndHistories::saveNews(Json{{"ID", "5"}, {"Title", "again"}});
  EXPECT_TRUE(FavouritesAndHistories::isFavouriteNews("6"));
  EXPECT_EQ(stored("FavouriteNews"), Json::array({{{"ID", "6"}}, {{"ID", "5"}, {"Title", "again"}}}));
  EXPECT_EQ(FavouritesAndHistories::deleteFavouriteNews("6"), std::vector<Json>({{{"ID", "5"}, {"Title", "again"}}}));
}

TEST_F(FavouritesAndHistoriesTest, AFavouriteStationKeepsItsPositionAndOlderEntriesStayAsTheyWere) {
  const Json older{{"name", "旧站"}, {"StationID", "7"}, {"StationName", "北门"}};
  PublicMethod::setObject(Json::array({older}), "FavouriteStation");
  struct Case {
    const char* id;
    Json longitude;
    Json latitude;
    const char* keptLongitude;
  };
  // A position is kept as text in the form it came in, with no change of unit, and a number such
  // as 118.5 becomes "118.5". It is kept only when both parts are usable: in the last case a null
  // latitude drops the good longitude too.
  const Case cases[] = {
      {"1", "118.781000", "32.041000", "118.781000"},
      {"2", "11878100", "3204100", "11878100"},  // whole 1/100000 degree
      {"3", 118.5, 32.25, "118.5"},
      {"4", "(null)", "(null)", ""},  // a trip end that knew no position
      {"5", "118.78", nullptr, ""},
  };
  for (const Case& c : cases) {
    FavouritesAndHistories::saveFavouriteStation("n", Json{{"StationID", c.id},
                                                           {"StationName", "S"},
                                                           {"StationMemo", "m"},
                                                           {"Longitude", c.longitude},
                                                           {"Latitude", c.latitude}});
    const FavouriteStationRecord saved = FavouritesAndHistories::getFavouriteStation().front();
    EXPECT_EQ(saved.Longitude, c.keptLongitude) << c.id;
    EXPECT_EQ(saved.hasPosition(), *c.keptLongitude != '\0') << c.id;
  }
  // Every save rewrote the list: the older entry still holds its three keys
  // and nothing more, and the new ones hold the same three keys for a
  // reader that knows only those.
  const Json list = stored("FavouriteStation");
  // Six entries are stored, newest first: id 5 at index 0, id 1 at index 4 and the older entry
  // last. Writing empty position keys into the older entry on a rewrite would break this
  // comparison.
  EXPECT_EQ(list.back(), older);
  EXPECT_EQ(list[4], (Json{{"name", "n"}, {"StationID", "1"}, {"StationName", "S"}, {"Longitude", "118.781000"},
                           {"Latitude", "32.041000"}}));
  // An entry without a position leaves out both keys instead of storing them empty. StationMemo is
  // not kept in either kind of entry.
  EXPECT_EQ(list[0], (Json{{"name", "n"}, {"StationID", "5"}, {"StationName", "S"}}));
  EXPECT_FALSE(FavouritesAndHistories::getFavouriteStation().back().hasPosition());
}

TEST_F(FavouritesAndHistoriesTest, TripPlansAreMatchedByNameAndDetail) {
  FavouritesAndHistories::saveFavouriteRoadWayPlan("家", Json{{"detail", "1路-2路"}});
  FavouritesAndHistories::saveFavouriteRoadWayPlan("家", Json{{"detail", "3路"}});
  // Name and detail both match the first plan, so it is replaced and moves to the front with its
  // new time, while "3路" under the same name stays a separate plan. That gives two plans, not
  // three.
  FavouritesAndHistories::saveFavouriteRoadWayPlan("家", Json{{"detail", "1路-2路"}, {"time", 30}});
  EXPECT_TRUE(FavouritesAndHistories::isFavouriteRoadWayPlan("家", "3路"));
  EXPECT_FALSE(FavouritesAndHistories::isFavouriteRoadWayPlan("公司", "3路"));

  auto plans = FavouritesAndHistories::getFavouriteRoadWayPlan();
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(plans[0].fields()["time"], 30);

  plans = FavouritesAndHistories::deleteFavouriteRoadWayPlan("家", "3路");
  ASSERT_EQ(plans.size(), 1u);
  EXPECT_EQ(plans[0].detailText(), "1路-2路");
}

TEST_F(FavouritesAndHistoriesTest, DeletesRemoveTheFirstMatchAndStoreTheList) {
  struct Case {
    ListDriver list;
    std::function<void(const std::string&)> remove;
  };
  const Case cases[] = {
      {routeHistory(), [](const std::string& id) { FavouritesAndHistories::deleteRouteHistory(id); }},
      {routeFavourites(), [](const std::string& id) { FavouritesAndHistories::deleteFavouriteRoute(id); }},
      {stationHistory(), [](const std::string& id) { FavouritesAndHistories::deleteStationHistory(id); }},
      {stationFavourites(), [](const std::string& id) { FavouritesAndHistories::deleteFavouriteStation(id); }},
      {planFavourites(), [](const std::string& id) { FavouritesAndHistories::deleteFavouriteRoadWayPlan(id, "d"); }},
      {newsFavourites(), [](const std::string& id) { FavouritesAndHistories::deleteFavouriteNews(id); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.key);
    c.remove("a");  // an empty list: nothing to remove, the empty list is stored
    EXPECT_EQ(stored(c.list.key), Json::array());
    for (const char* id : {"a", "b"}) c.list.save(id);
    const Texts before = c.list.read();
    // An id that matches nothing must leave the order and the content alone.
    c.remove("zz");
    EXPECT_EQ(c.list.read(), before);
    c.remove("a");
    // With only "b" left the order does not matter, so the same check serves news and the
    // newest-first lists.
    EXPECT_EQ(c.list.read(), Texts{"b"});
  }
}

TEST_F(FavouritesAndHistoriesTest, ClearingStoresAnEmptyList) {
  struct Case {
    ListDriver list;
    // The clear functions return lists of different record types; passing on just the size lets
    // them share one signature.
    std::function<std::size_t()> clear;
  };
  const Case cases[] = {
      {routeHistory(), [] { return FavouritesAndHistories::deleteAllRouteHistory().size(); }},
      {routeFavourites(), [] { return FavouritesAndHistories::deleteAllFavouriteRouteStation().size(); }},
      {stationHistory(), [] { return FavouritesAndHistories::deleteAllStationHistory().size(); }},
      {stationFavourites(), [] { return FavouritesAndHistories::deleteAllFavouriteStation().size(); }},
      {roadWayHistory(), [] { return FavouritesAndHistories::deleteAllRoadWayHistory().size(); }},
      {planFavourites(), [] { return FavouritesAndHistories::deleteAllFavouriteRoadWayPlan().size(); }},
      {newsFavourites(), [] { return FavouritesAndHistories::deleteAllFavouriteNews().size(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.key);
    c.list.save("a");
    EXPECT_EQ(c.clear(), 0u);
    EXPECT_EQ(stored(c.list.key), Json::array());
  }
}

TEST_F(FavouritesAndHistoriesTest, TripHistoryDeletesByPositionAndIgnoresPositionsOutsideTheList) {
  EXPECT_TRUE(FavouritesAndHistories::deleteRoadWayHistory(0).empty());  // empty list
  EXPECT_EQ(stored("RoadWayHistory"), Json::array());

  // The list reads c, b, a, so valid positions are 0 to 2. Position 3 is the first one past the
  // end, and a negative position is ignored in the same way instead of counting from the back.
  for (const char* name : {"a", "b", "c"}) roadWayHistory().save(name);
  for (const long long outside : {-1LL, 3LL, 1000LL}) {
    EXPECT_EQ(FavouritesAndHistories::deleteRoadWayHistory(outside).size(), 3u) << outside;
  }
  // Positions count from the newest entry, so 1 is "b".
  EXPECT_EQ(textsOf(FavouritesAndHistories::deleteRoadWayHistory(1), [](auto& r) { return r.name; }),
            (Texts{"c", "a"}));
  EXPECT_EQ(roadWayHistory().read(), (Texts{"c", "a"}));
}

TEST_F(FavouritesAndHistoriesTest, DamagedStoredListsReadAsEmptyOrLoseTheirBadEntries) {
  const ListDriver lists[] = {routeHistory(),      routeFavourites(), stationHistory(), stationFavourites(),
                              busHistory(),        roadWayHistory(),  planFavourites(), newsFavourites()};
  // None of these values is an array; even an empty object counts as damaged. Reading must give an
  // empty list, and the next save must replace the damaged value with a proper one.
  const Json notLists[] = {Json("text"), Json(12), Json(nullptr), Json::object(), Json(true)};
  for (const ListDriver& list : lists) {
    SCOPED_TRACE(list.key);
    for (const Json& damaged : notLists) {
      PublicMethod::setObject(damaged, list.key);
      EXPECT_TRUE(list.read().empty()) << damaged;
      list.save("a");
      EXPECT_EQ(list.read(), Texts{"a"}) << damaged;
    }
    // Of the five elements only the last is an object. It is kept although most lists look for
    // other keys than ID, so an entry is judged by its being a keyed record and not by its fields.
    PublicMethod::setObject(Json::array({"text", 7, nullptr, Json::array({1}), {{"ID", "x"}}}), list.key);
    EXPECT_EQ(list.read().size(), 1u);  // only the keyed record survives
    list.save("b");
    // The save writes back the filtered list, so the four bad elements also leave storage and only
    // the surviving record and "b" remain.
    EXPECT_EQ(stored(list.key).size(), 2u);
  }
}

TEST_F(FavouritesAndHistoriesTest, RecordsReadWrongTypesAsAbsent) {
  const Json odd{{"name", Json::array()}, {"RouteID", 17},        {"SegmentID", 2.5},      {"StationID", nullptr},
                 {"StationName", true},   {"idString", Json::object()}, {"startPoint", "x"}};
  // Numbers turn into text, 17 into "17" and 2.5 into "2.5", while an array or a null in a text
  // field reads as empty. A trip's start point has to be an object, so the text "x" becomes an
  // empty object.
  const auto route = RouteStationRecord::from(odd);
  EXPECT_EQ(route.name, "");
  EXPECT_EQ(route.RouteID, "17");
  EXPECT_EQ(route.SegmentID, "2.5");
  EXPECT_EQ(route.StationID, "");
  EXPECT_EQ(BusHistoryRecord::from(odd).idString, "");
  EXPECT_EQ(RoadWayHistoryRecord::from(odd).startPoint, Json::object());

  // A value that is no object at all gives a record with default fields instead of an error, and a
  // plan then holds no fields.
  for (const Json& notRecord : {Json("x"), Json(nullptr), Json::array({1, 2}), Json(3)}) {
    EXPECT_EQ(RouteStationRecord::from(notRecord).toJson(), RouteStationRecord{}.toJson());
    EXPECT_EQ(FavouriteStationRecord::from(notRecord).StationID, "");
    EXPECT_EQ(StationHistoryRecord::from(notRecord).StationID, "");
    EXPECT_EQ(RoadWayPlanRecord::from(notRecord).toJson(), Json::object());
  }
}

TEST_F(FavouritesAndHistoriesTest, NewsThatIsNotAKeyedRecordIsNotAdded) {
  FavouritesAndHistories::saveNews(Json{{"ID", "1"}});
  // The text "1" equals the stored item's ID but is not a keyed record, so it neither replaces
  // that item nor is added.
  FavouritesAndHistories::saveNews(Json("1"));
  FavouritesAndHistories::saveNews(Json(nullptr));
  EXPECT_EQ(stored("FavouriteNews"), Json::array({{{"ID", "1"}}}));
}

}  // namespace
