#pragma once

// The open section of the station page, written to the store under
// "EveryBusInZhanDianPage_OpenSection" as the index in decimal, or the
// empty text when none is open. Kept up to date for whoever reads the
// store; the page itself goes by its own sections.
class StationOpenSection {
 public:
  static constexpr const char* kStoreKey = "EveryBusInZhanDianPage_OpenSection";

  static void store(int section);
  static void clear();
};
