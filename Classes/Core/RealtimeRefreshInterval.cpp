#include "RealtimeRefreshInterval.h"

#include "PublicMethod.h"
#include "RecordFields.h"
#include "StoreKeys.h"

int RealtimeRefreshInterval::seconds() {
  const Value setting = PublicMethod::getSetData(StoreKeys::kRefreshInterval);
  if (!setting) return kDefaultSeconds;
  // Read as a record field so that a number and a numeric text count alike.
  const long long seconds =
      RecordFields::wholeNumber(Json{{StoreKeys::kRefreshInterval, *setting}}, StoreKeys::kRefreshInterval);
  constexpr long long kLongestSeconds = 24 * 60 * 60;
  return seconds >= 1 && seconds <= kLongestSeconds ? static_cast<int>(seconds) : kDefaultSeconds;
}
