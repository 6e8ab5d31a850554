#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The radius of the own-server category searches: read from the setting
// "set_faiwei" each time the category panel opens, changed for the panel's
// life by the radius sheet, never stored from there.
class NearbyRadius {
 public:
  static constexpr const char* kCancelTitle = "取消";
  // The sheet's choices in metres, in the order of its buttons.
  static constexpr std::array<long, 7> kChoices{100, 200, 500, 1000, 1500, 2000, 2500};

  // The stored setting (1000 when it was never stored).
  static long fromSetting();
  // The radius button's title: "%ld米  ".
  static std::string buttonTitle(long metres);
  // The sheet's button titles: "100米" to "2500米".
  static std::vector<std::string> sheetTitles();
  // The radius of the sheet's button at the index; nothing for the cancel
  // button or any other index.
  static std::optional<long> choiceAt(int index);
};
