/*
 * Checks how a trip's start and stop are kept as two point records, filled from a station, a
 * place, a map point or a history entry. The setters for the first three return the text for the
 * end's field and leave the other end alone. Ends are compared through their JSON, which holds six
 * texts when filled and is empty otherwise. Histories and favourites go through
 * FavouritesAndHistories, where the tests read back what was stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "FavouritesAndHistories.h"
#include "MapPointRecord.h"
#include "RoadWayHistoryRecord.h"
#include "StationRecord.h"
#include "TestEnvironment.h"
#include "TripEnds.h"
#include "TripStationEntry.h"

namespace {

using End = TripEnds::End;

// An end filled straight from a station's reply entry, as the trip page
// filled it before it took the station as a record: each of the five values
// in its text form, "(null)" for one left out or sent as null.
Json filledFromEntry(const Json& entry) {
  // A key that is left out becomes a null Json, so fill() sees absent and null values alike.
  // contains() is asked first so that at() is not called for a missing key.
  const auto sent = [&entry](const char* key) { return entry.contains(key) ? entry.at(key) : Json(); };
  TripPointRecord record;
  // The order is longitude, then latitude, the reverse of the fields in Coordinate2D.
  record.fill(sent("StationID"), sent("StationName"), sent("StationMemo"), sent("Longitude"), sent("Latitude"));
  return record.json();
}

class TripEndsTest : public HeadlessTest {
 protected:
  TripEnds ends;
};

// Each kind of input fills its end as the trip page keeps it, and says what
// the end's field shows; the other end is left alone.
TEST_F(TripEndsTest, EachKindOfInputFillsItsEndAndNamesTheFieldsText) {
  struct Case {
    const char* name;
    // Hands on what the setter returned, which is compared with text.
    std::function<std::string(TripEnds&)> set;
    std::string text;
    Json record;
    // Empty when the record's coordinates are no numbers, as with the "(null)" placeholders.
    std::optional<Coordinate2D> endpoint;
  };
  const Case cases[] = {
      {"a station",
       [](TripEnds& e) { return e.setStation(End::Stop, StationRecord::from(tripStation("101", "鼓楼"))); }, "鼓楼",
       filledEnd("101", "鼓楼", "鼓楼北口", "118.781000", "32.041000"),
       Coordinate2D{.latitude = 32.041, .longitude = 118.781}},
      {"a station sent with a numeric id and without memo or position",
       [](TripEnds& e) {
         // The number 310 is kept as the text "310", and the three fields left out become
         // "(null)".
         return e.setStation(End::Stop, StationRecord::from(Json{{"StationID", 310}, {"StationName", "鼓楼"}}));
       },
       "鼓楼", filledEnd("310", "鼓楼", "(null)", "(null)", "(null)"), std::nullopt},
      {"a station without its name",
       [](TripEnds& e) {
         // The placeholder is also what the end's field shows when the name is missing.
         return e.setStation(End::Stop, StationRecord::from(Json{{"StationID", "5"}}));
       },
       "(null)", filledEnd("5", "(null)", "(null)", "(null)", "(null)"), std::nullopt},
      {"a place with its address",
       [](TripEnds& e) {
         // A place has no station id, so that text is empty rather than "(null)". Its degrees are
         // written with six decimals: 118.79 becomes "118.790000".
         return e.setPlace(End::Stop,
                           {.name = "夫子庙", .memo = "贡院街", .point = {.latitude = 32.02, .longitude = 118.79}});
       },
       "夫子庙", filledEnd("", "夫子庙", "贡院街", "118.790000", "32.020000"),
       Coordinate2D{.latitude = 32.02, .longitude = 118.79}},
      {"a place without an address",
       [](TripEnds& e) {
         return e.setPlace(End::Stop,
                           {.name = "夫子庙", .memo = std::nullopt, .point = {.latitude = 32.02, .longitude = 118.79}});
       },
       "夫子庙", filledEnd("", "夫子庙", "(null)", "118.790000", "32.020000"),
       Coordinate2D{.latitude = 32.02, .longitude = 118.79}},
      {"a map point in whole 1/100000 degrees",
       [](TripEnds& e) {
         // Here the record keeps whole 1/100000 degrees, 120.38299 as "12038299" and 32.041 as
         // "3204100", and endpoint() turns them back into degrees. The address serves as both name
         // and memo.
         return e.setMapPoint(End::Stop,
                              MapPointRecord::make("中山路12号", {.latitude = 32.041, .longitude = 120.38299}, false));
       },
       "中山路12号", filledEnd("", "中山路12号", "中山路12号", "12038299", "3204100"),
       Coordinate2D{.latitude = 32.041, .longitude = 120.38299}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with empty ends, then fills the start with station 900, so the last check
    // can tell that setting the stop did not touch it.
    ends = TripEnds();
    ends.setStation(End::Start, StationRecord::from(tripStation("900", "新街口")));
    EXPECT_EQ(c.set(ends), c.text);
    EXPECT_EQ(ends.stop().json(), c.record);
    EXPECT_EQ(ends.stop().endpoint(), c.endpoint);
    EXPECT_EQ(ends.start().stationID(), "900");
  }
}

// The station's record gives its end, and so the trip history and the
// favourite stations, the very texts its reply entry gave.
TEST_F(TripEndsTest, AStationsRecordFillsItsEndAsItsReplyEntryDid) {
  // The entries mix texts, whole numbers, decimals, nulls, empty texts, missing keys and an extra
  // key. Text and number forms have to give the same record as filling straight from the entry,
  // and an empty text has to stay empty instead of becoming "(null)".
  const Json entries[] = {
      tripStation("101", "鼓楼"),
      {{"StationID", 310}, {"StationName", "鼓楼"}, {"Longitude", 11878100}, {"Latitude", 3204100}},
      {{"StationID", "310"}, {"StationName", "鼓楼"}, {"StationMemo", 7}, {"Longitude", 118.781}, {"Latitude", 32.041}},
      {{"StationID", "5"}},
      {{"StationID", "5"},
       {"StationName", nullptr},
       {"StationMemo", nullptr},
       {"Longitude", nullptr},
       {"Latitude", nullptr}},
      {{"StationID", "5"}, {"StationName", ""}, {"StationMemo", ""}, {"Longitude", ""}, {"Latitude", ""}},
      {{"StationID", "5"}, {"StationName", "鼓楼"}, {"StationMemo", "北口"}, {"Extra", {{"a", 1}}}},
  };
  for (const Json& entry : entries) {
    SCOPED_TRACE(entry.dump());
    // Without this the entries of earlier rounds would still be in the history and its size would
    // not be 1.
    FavouritesAndHistories::deleteAllRoadWayHistory();
    ends = TripEnds();
    ends.setStation(End::Start, StationRecord::from(entry));
    ends.setStation(End::Stop, StationRecord::from(entry));
    EXPECT_EQ(ends.stop().json(), filledFromEntry(entry));
    ends.saveToHistory("x");
    const auto history = FavouritesAndHistories::getRoadWayHistory();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].stopPoint, filledFromEntry(entry));
  }
}

TEST_F(TripEndsTest, TheOwnPositionIsOnlyATextAndTypingEmptiesOnlyItsEnd) {
  ends.setStation(End::Start, StationRecord::from(tripStation("101", "鼓楼")));
  ends.setStation(End::Stop, StationRecord::from(tripStation("202", "新街口")));
  EXPECT_EQ(TripEnds::ownPosition(), "我的位置");
  EXPECT_EQ(ends.stop().stationID(), "202");

  // Typing makes the stop's old station invalid, so its record is emptied, while the start keeps
  // station 101.
  ends.typed(End::Stop);
  EXPECT_FALSE(ends.stop().hasPoint());
  EXPECT_TRUE(ends.stop().json().empty());
  EXPECT_EQ(ends.start().stationID(), "101");
}

TEST_F(TripEndsTest, TheSwapExchangesTheEndsAndTwiceRestoresThem) {
  ends.setStation(End::Start, StationRecord::from(tripStation("101", "鼓楼")));
  // Copied before the swap, so it still holds the start's first content afterwards.
  const Json start = ends.start().json();
  ends.swap();
  EXPECT_EQ(ends.stop().json(), start);
  // Only the start was filled, so the swap also has to carry the stop's emptiness across.
  EXPECT_TRUE(ends.start().json().empty());
  ends.swap();
  EXPECT_EQ(ends.start().json(), start);
  EXPECT_TRUE(ends.stop().json().empty());
}

// A search written to the history comes back as the same two ends.
TEST_F(TripEndsTest, AHistoryEntryGivesBackTheEndsItWasWrittenFrom) {
  // A station and a place without an address are used together, so the round trip covers a full
  // record, an empty id and a "(null)" memo.
  ends.setStation(End::Start, StationRecord::from(tripStation("101", "鼓楼")));
  ends.setPlace(End::Stop, {.name = "夫子庙", .memo = std::nullopt, .point = {.latitude = 32.02, .longitude = 118.79}});
  ends.saveToHistory("鼓楼 -> 夫子庙");
  const auto history = FavouritesAndHistories::getRoadWayHistory();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].name, "鼓楼 -> 夫子庙");

  // A new object with empty ends, so what it holds afterwards can only come from the history
  // entry.
  TripEnds again;
  again.setFromHistory(history[0]);
  EXPECT_EQ(again.start().json(), ends.start().json());
  EXPECT_EQ(again.stop().json(), ends.stop().json());

  // A point kept as something else than a record leaves its end empty.
  again.setFromHistory(RoadWayHistoryRecord::from(Json{{"name", "x"}, {"startPoint", "鼓楼"}}));
  // The start point is a plain text and the stop point is missing. Both ends were filled by the
  // call before, so this also shows that old content does not stay.
  EXPECT_TRUE(again.start().json().empty());
  EXPECT_TRUE(again.stop().json().empty());
}

// Only a station of the service has a star; pressing it twice saves the
// station with its position and then removes it.
TEST_F(TripEndsTest, TheFavouriteStateIsAStationsAndTogglingSavesThenRemovesIt) {
  // The state has three values: nothing when the end can have no star, false for a station that is
  // not a favourite and true for one that is.
  EXPECT_EQ(ends.favouriteState(End::Start), std::nullopt) << "an empty end";
  ends.setPlace(End::Start,
                {.name = "夫子庙", .memo = std::nullopt, .point = {.latitude = 32.02, .longitude = 118.79}});
  EXPECT_EQ(ends.favouriteState(End::Start), std::nullopt) << "a place";
  ends.setStation(End::Start, StationRecord::from(Json{{"StationName", "鼓楼"}}));
  EXPECT_EQ(ends.favouriteState(End::Start), std::nullopt) << "a station the service sent without its id";

  ends.setStation(End::Stop, StationRecord::from(tripStation("101", "鼓楼")));
  EXPECT_EQ(ends.favouriteState(End::Stop), false);
  // toggleFavourite() returns the new state, true after saving and false after removing.
  EXPECT_TRUE(ends.toggleFavourite(End::Stop));
  EXPECT_EQ(ends.favouriteState(End::Stop), true);
  const auto saved = FavouritesAndHistories::getFavouriteStation();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].name, "鼓楼");
  EXPECT_EQ(saved[0].StationID, "101");
  // The position is stored in the text form the reply had, with its six decimals.
  EXPECT_EQ(saved[0].Longitude, "118.781000");
  EXPECT_EQ(saved[0].Latitude, "32.041000");

  EXPECT_FALSE(ends.toggleFavourite(End::Stop));
  EXPECT_EQ(ends.favouriteState(End::Stop), false);
  EXPECT_TRUE(FavouritesAndHistories::getFavouriteStation().empty());
}

}  // namespace
