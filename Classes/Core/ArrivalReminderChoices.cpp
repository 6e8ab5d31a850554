/*
 * Maps the panel's texts to what they mean for an alert and for the poll. The texts themselves are
 * the keys, so callers must pass them exactly as listed.
 */
#include "ArrivalReminderChoices.h"

const std::vector<std::string>& ArrivalReminderChoices::modes() {
  static const std::vector<std::string> modes{kSound, kVibration, kSoundAndVibration, kMessageOnly};
  return modes;
}

bool ArrivalReminderChoices::vibrates(const std::string& mode) {
  return mode == kVibration || mode == kSoundAndVibration;
}

bool ArrivalReminderChoices::playsTone(const std::string& mode) { return mode == kSound || mode == kSoundAndVibration; }

// The order carries meaning: preStaNum derives the number from the position, so a new choice
// belongs at the end.
const std::vector<std::string>& ArrivalReminderChoices::stopsAhead() {
  static const std::vector<std::string> choices{"提前一站提醒", "提前二站提醒", "提前三站提醒", "提前四站提醒",
                                                "提前五站提醒"};
  return choices;
}

std::string ArrivalReminderChoices::preStaNum(const std::string& stopChoice) {
  const auto& ahead = stopsAhead();
  for (std::size_t index = 0; index < ahead.size(); ++index) {
    // Positions start at 0, so "提前三站提醒" at index 2 gives "3".
    if (ahead[index] == stopChoice) return std::to_string(index + 1);
  }
  return "0";
}
