#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What a nearby search looks for. Kinds 0 to 2 are asked of the bus
// service and listed by the own-server list; the map kit's place categories
// (3 to 6) and a typed keyword (8) are listed by the place list. A
// category name typed by the rider is compared exactly.
class NearbySearchKind {
 public:
  enum Kind : std::int64_t {
    kStations = 0,
    kICPoints = 1,
    kBikePoints = 2,
    kFood = 3,
    kLodging = 4,
    kBanks = 5,
    kLeisure = 6,
    kKeyword = 8,
  };
  // The kind the category name names; nothing for any other text.
  static std::optional<Kind> ofCategory(const std::string& title);
  // A category's name, as its button shows it and the map kit reads it;
  // empty for a typed keyword.
  static const char* title(Kind kind);
  static bool isOwnServer(std::int64_t kind) { return kind >= kStations && kind <= kBikePoints; }
};
