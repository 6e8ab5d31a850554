#pragma once

#include <cstdint>
#include <string>

namespace mapkit {

// One offline package as the kit keeps it on the device.
struct OfflinePackageRecord {
  // The states a package is in.
  static constexpr int kDownloading = 1;
  static constexpr int kWaiting = 2;
  static constexpr int kPaused = 3;
  static constexpr int kFinished = 4;

  int cityID = 0;
  std::string cityName;  // the package's name ("全国基础包" for the nationwide one)
  std::string city;      // the city whose map it holds; empty for the nationwide package
  int ratio = 0;         // percent fetched
  bool update = false;   // the server holds a newer version
  int status = kWaiting;
  std::uint64_t size = 0;  // the whole package's bytes
  std::string checksum;    // FNV-1a 64 of the whole package, in hex
  std::string version;
};

}  // namespace mapkit
