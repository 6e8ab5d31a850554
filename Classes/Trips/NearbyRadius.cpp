/*
 * Turns the search radius from one form into another: the stored setting into a number, metres
 * into titles, and a sheet index back into metres.
 */
#include "NearbyRadius.h"

#include "PublicMethod.h"
#include "StoreKeys.h"

long NearbyRadius::fromSetting() {
  return static_cast<long>(integerValueOf(PublicMethod::getSetData(StoreKeys::kNearbyRadius)));
}

std::string NearbyRadius::buttonTitle(long metres) { return std::to_string(metres) + "米  "; }

std::vector<std::string> NearbyRadius::sheetTitles() {
  std::vector<std::string> titles;
  for (const long metres : kChoices) titles.push_back(std::to_string(metres) + "米");
  return titles;
}

// Indexes follow kChoices, as sheetTitles() does: 3 gives 1000, 7 gives nothing.
std::optional<long> NearbyRadius::choiceAt(int index) {
  if (index < 0 || index >= static_cast<int>(kChoices.size())) return std::nullopt;
  return kChoices[static_cast<std::size_t>(index)];
}
