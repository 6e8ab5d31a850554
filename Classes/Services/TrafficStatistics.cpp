/*
 * Derives a resettable byte count from interface counters it cannot reset, by storing their total
 * and subtracting it later. Formatting a count as text is separate and does not touch the store.
 */
#include "TrafficStatistics.h"

#include <cstdio>
#include <limits>

#include "PublicMethod.h"

namespace {

constexpr long long kKilo = 1024;
constexpr long long kMega = kKilo * 1024;
constexpr long long kGiga = kMega * 1024;

std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

long long TrafficStatistics::storedCount(const char* key) {
  const long long count = integerValueOf(PublicMethod::getObjectForKey(key));
  return count > 0 ? count : 0;
}

long long TrafficStatistics::currentBytes() {
  const long long total = PublicMethod::getInterfaceBytes();
  long long subtracted = storedCount(kSubtractedKey);
  // With 1000 stored and a total of 300, the result restarts at 300. The key has to go as well, or
  // the 1000 would be subtracted again once the total had passed it.
  if (total < subtracted) {
    // The counters went back: they count from zero again since then.
    PublicMethod::removeObjectForKey(kSubtractedKey);
    subtracted = 0;
  }
  const long long since = total - subtracted;
  const long long added = storedCount(kAddedKey);
  // The room left is compared first because the sum itself could overflow; the result stops at the
  // largest value.
  return added > std::numeric_limits<long long>::max() - since ? std::numeric_limits<long long>::max() : since + added;
}

void TrafficStatistics::reset() {
  PublicMethod::setObject(Json(PublicMethod::getInterfaceBytes()), kSubtractedKey);
  PublicMethod::removeObjectForKey(kAddedKey);
}

std::string TrafficStatistics::bytesToAvaiUnit(long long bytes) {
  if (bytes < kKilo) return std::to_string(bytes) + "B";
  // The unit is chosen before rounding: 1536 gives "1.5KB", and 1048575 gives "1024.0KB".
  if (bytes < kMega) return formatted("%.1fKB", static_cast<double>(bytes) / kKilo);
  if (bytes < kGiga) return formatted("%.2fMB", static_cast<double>(bytes) / kMega);
  return formatted("%.3fGB", static_cast<double>(bytes) / kGiga);
}
