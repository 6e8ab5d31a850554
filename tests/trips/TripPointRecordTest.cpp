/*
 * Checks that a trip point record turns mixed JSON values into texts, and that it reads its
 * coordinates back as degrees or as nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TripPointRecord.h"

namespace {

TEST(TripPointRecordTest, FillingKeepsSixTextsWithTheAbsentPlaceholder) {
  TripPointRecord record;
  EXPECT_FALSE(record.hasPoint());
  // Numbers keep their plain text, so 118.78 gets no added zeros, and null becomes "(null)".
  record.fill(10004, "鼓楼", Json(), 118.78, "3204100");
  EXPECT_EQ(record.json(), (Json{{"HasPoint", "1"},
                                 {"StationID", "10004"},
                                 {"StationName", "鼓楼"},
                                 {"StationMemo", "(null)"},
                                 {"Longitude", "118.78"},
                                 {"Latitude", "3204100"}}));
  // An array is not a record, so the filled point is emptied rather than kept.
  record.fillFrom(Json::array());
  EXPECT_TRUE(record.json().empty());
}

TEST(TripPointRecordTest, TheEndpointIsInDegreesOrNothingForCoordinatesThatAreNoNumbers) {
  struct Case {
    Json longitude;
    Json latitude;
    std::optional<Coordinate2D> endpoint;
  };
  // The first case holds 1/100000 degrees: 12038299 / 100000 = 120.38299. Values with a decimal
  // point are degrees already. A sign is accepted, but an exponent or a bare trailing point is
  // not, and one unreadable coordinate is enough to leave no endpoint.
  const Case cases[] = {
      {"12038299", "3204100", Coordinate2D{.latitude = 32.041, .longitude = 120.38299}},
      {"118.783000", "32.040000", Coordinate2D{.latitude = 32.04, .longitude = 118.783}},
      {"-0.5", "+51.47", Coordinate2D{.latitude = 51.47, .longitude = -0.5}},
      {"118.7812345678901", "32.0412345678901",
       Coordinate2D{.latitude = 32.0412345678901, .longitude = 118.7812345678901}},
      {Json(), Json(), std::nullopt},
      {"", "32.04", std::nullopt},
      {"118.78", "北纬32度", std::nullopt},
      {"1e3", "32.04", std::nullopt},
      {"118.", "32.04", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longitude.dump() + " " + c.latitude.dump());
    TripPointRecord record;
    record.fill("", "某地", "某地", c.longitude, c.latitude);
    EXPECT_EQ(record.endpoint(), c.endpoint);
  }
  EXPECT_EQ(TripPointRecord().endpoint(), std::nullopt);
}

}  // namespace
