#pragma once

#include <optional>
#include <string>

// The open section of the station page, kept in the store under
// "EveryBusInZhanDianPage_OpenSection" as the index in decimal, or the
// empty text when none is open. It is one value for every station page,
// and it outlives them: the refresh ticks of any station page read it.
class StationOpenSection {
 public:
  static constexpr const char* kStoreKey = "EveryBusInZhanDianPage_OpenSection";

  static void store(int section);
  static void clear();
  // The stored text when it is present and not empty.
  static std::optional<std::string> stored();
};
