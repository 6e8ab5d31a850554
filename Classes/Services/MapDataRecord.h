#pragma once

#include <optional>
#include <string>

// The progress of the offline map file being fetched, kept under "MapData"
// as a list of five texts: the size text, the status text, the percent
// text, the fraction fetched ("%f") and the file's URL.
struct MapDataRecord {
  static constexpr const char* kStoreKey = "MapData";

  std::string currentSize;
  std::string status;
  std::string percent;
  std::string fraction;
  std::string url;

  // Nothing when absent, or when the stored value is not a list of five texts.
  static std::optional<MapDataRecord> load();
  static void remove();
  void save() const;

  // The fraction as a number within 0 and 1; 0 when it reads as none.
  float fractionValue() const;
};
