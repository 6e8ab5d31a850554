#pragma once

#include "NullableField.h"
#include "Value.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A station found by name or code. The coordinates stay texts: decimal
// degrees or whole units of 1/100000 degree, turned into degrees by
// CoordinateText::formatLonLat where they are used. Besides its id, each
// field tells whether the service sent it at all: the trip page keeps a
// name or a position it left out apart from an empty one.
struct StationRecord {
  // A station is known by its id. Entries of a list without it make no row.
  static constexpr std::array kKeys{"StationID"};

  std::string StationID;
  NullableField<std::string> StationName;
  NullableField<std::string> StationMemo;  // null or absent: the station has no memo
  NullableField<std::string> Longitude;
  NullableField<std::string> Latitude;
  Json raw = Json::object();

  static StationRecord from(const Json& entry);
  static std::vector<StationRecord> listFrom(const Json& list);
  static std::vector<StationRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<StationRecord>{};
  }
  // The station-code reply: nothing when it is not a record or is the
  // empty record (no such station).
  static std::optional<StationRecord> fromCodeReply(const Value& reply);
  // The memo as it came; nothing when it came as null or not at all.
  std::optional<std::string> memo() const {
    return StationMemo.isPresent() ? std::optional<std::string>(StationMemo.value) : std::nullopt;
  }
  // The entry as it came, with any field changed since reading written over it.
  Json toJson() const;

  bool operator==(const StationRecord&) const = default;
};
