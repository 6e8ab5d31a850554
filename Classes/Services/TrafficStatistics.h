#pragma once

#include <string>

// The figure of the traffic statistics page: the bytes the device's
// interfaces (all but loopback, each counted once) have moved since the
// rider last reset the statistics. The store keeps the interface total at
// the reset under "liuLiang_linshi" (subtracted) and bytes carried over
// from before under "liuLiang_yongJiu" (added). The interface counters
// start again from zero when an interface is reset or the machine restarts;
// a total below the stored one means that happened, and counting then goes
// on from zero instead of turning negative.
class TrafficStatistics {
 public:
  static constexpr const char* kSubtractedKey = "liuLiang_linshi";
  static constexpr const char* kAddedKey = "liuLiang_yongJiu";

  // The bytes since the last reset; never negative.
  static long long currentBytes();
  // Counting starts again from the interfaces' present total.
  static void reset();
  // "%dB" below 1024, then "%.1fKB", "%.2fMB" and "%.3fGB" at each 1024-fold.
  static std::string bytesToAvaiUnit(long long bytes);

 private:
  // A stored count; absent, unreadable or negative reads as 0.
  static long long storedCount(const char* key);
};
