#include "RealtimeRefreshInterval.h"

#include "PublicMethod.h"
#include "RecordFields.h"

int RealtimeRefreshInterval::seconds() {
  const Value setting = PublicMethod::getSetData("RefreshInterval");
  if (!setting) return kDefaultSeconds;
  // Read as a record field so that a number and a numeric text count alike.
  const long long seconds = RecordFields::wholeNumber(Json{{"RefreshInterval", *setting}}, "RefreshInterval");
  constexpr long long kLongestSeconds = 24 * 60 * 60;
  return seconds >= 1 && seconds <= kLongestSeconds ? static_cast<int>(seconds) : kDefaultSeconds;
}
