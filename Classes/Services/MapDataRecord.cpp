/*
 * Stores the download progress as a flat list of five texts and reads it back. The list has no
 * field names, so save and load must keep the same order.
 */
#include "MapDataRecord.h"

#include "PublicMethod.h"

#include <cmath>
#include <cstdlib>

std::optional<MapDataRecord> MapDataRecord::load() {
  const Value stored = PublicMethod::getSetData(kStoreKey);
  if (!stored || !stored->is_array() || stored->size() != 5) return std::nullopt;
  for (const Json& entry : *stored) {
    if (!entry.is_string()) return std::nullopt;
  }
  const Json& list = *stored;
  return MapDataRecord{list[0].get<std::string>(), list[1].get<std::string>(), list[2].get<std::string>(),
                       list[3].get<std::string>(), list[4].get<std::string>()};
}

void MapDataRecord::remove() { PublicMethod::removeObjectForKey(kStoreKey); }

void MapDataRecord::save() const {
  PublicMethod::setSetData(kStoreKey, Json::array({currentSize, status, percent, fraction, url}));
}

float MapDataRecord::fractionValue() const {
  // Text with no number gives 0, and infinity or NaN, which strtof accepts, also becomes 0.
  // "0.250000" gives 0.25 and "1.5" is capped at 1.
  const float value = std::strtof(fraction.c_str(), nullptr);
  if (!std::isfinite(value) || value < 0) return 0;
  return value > 1 ? 1 : value;
}
