/*
 * Supplies the choices of the settings page and turns stored settings into values it can show. The
 * sheet titles for intervals and radii are generated from the number lists in the same order, so a
 * position in the sheet is also a position in the list. A tone has no such list: its number is
 * itself the position among the titles.
 */
#include "SettingsChoices.h"

#include "ArrivalReminderSettings.h"
#include "PublicMethod.h"
#include "RealtimeRefreshInterval.h"
#include "StoreKeys.h"

namespace {

constexpr int kDefaultRadius = 1000;

// The missing value is tested first because it cannot be dereferenced; a stored JSON null counts
// as unset too.
bool isUnset(const Value& value) { return !value || value->is_null(); }

// A number or a numeric text, as the other readers of the settings take it.
long long storedNumber(const char* key) { return integerValueOf(PublicMethod::getSetData(key)); }

}  // namespace

const std::vector<std::string>& SettingsChoices::toneSheetTitles() {
  static const std::vector<std::string> titles{"系统默认", "三全音", "管钟琴", "玻璃", "圆号", "铃声", "电子乐"};
  return titles;
}

const std::vector<int>& SettingsChoices::refreshIntervals() {
  static const std::vector<int> seconds{5, 10, 15, 30};
  return seconds;
}

const std::vector<int>& SettingsChoices::searchRadii() {
  static const std::vector<int> metres{100, 200, 500, 1000, 1500, 2000, 2500};
  return metres;
}

std::vector<std::string> SettingsChoices::refreshSheetTitles() {
  std::vector<std::string> titles;
  for (int seconds : refreshIntervals()) titles.push_back(std::to_string(seconds) + "秒");
  return titles;
}

std::vector<std::string> SettingsChoices::radiusSheetTitles() {
  std::vector<std::string> titles;
  for (int metres : searchRadii()) titles.push_back(std::to_string(metres) + "米");
  return titles;
}

std::string SettingsChoices::toneButtonTitle(int tone) {
  // Must keep the order of toneSheetTitles: tone 2 is "管钟琴" there and "管钟琴铃声" here.
  static const std::vector<std::string> titles{"系统默认铃声", "三全音铃声", "管钟琴铃声", "玻璃铃声",
                                               "圆号铃声",     "铃声",       "电子乐铃声"};
  // A number outside the list, such as 7 or -1, gets the title of tone 0.
  return tone >= 0 && tone < static_cast<int>(titles.size()) ? titles[static_cast<std::size_t>(tone)] : titles[0];
}

std::string SettingsChoices::voiceFileOf(int tone) {
  return tone <= 0 ? std::string() : "sms-received" + std::to_string(tone);
}

int SettingsChoices::storedTone() {
  const std::string voiceFile = textValueOf(PublicMethod::getObjectForKey(StoreKeys::kReminderTone));
  return voiceFile.empty() ? 0 : ArrivalReminderSettings::toneNumber(voiceFile);
}

int SettingsChoices::storedRefreshInterval() { return RealtimeRefreshInterval::seconds(); }

int SettingsChoices::storedRadius() {
  const long long metres = storedNumber(StoreKeys::kNearbyRadius);
  // The upper bound is tested before the cast, so a huge number cannot be cut down to a wrong int.
  // The value need not be an offered radius: 700 is returned as 700, while 1000001 gives 1000.
  return metres > 0 && metres <= 1000000 ? static_cast<int>(metres) : kDefaultRadius;
}

bool SettingsChoices::storedSound() {
  return textValueOf(PublicMethod::getObjectForKey(StoreKeys::kReminderSound)) == "1";
}

bool SettingsChoices::storedVibration() {
  const Value shock = PublicMethod::getObjectForKey(StoreKeys::kReminderVibration);
  // Unlike the sound, vibration counts as on while nothing is stored.
  return isUnset(shock) || textValueOf(shock) == "1";
}
