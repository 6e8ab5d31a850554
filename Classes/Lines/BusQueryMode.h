#pragma once

#include <string>

// What the bus query home shows for each of its three modes: the bar's
// title, the field's placeholder and first text, the toast of an empty
// search, and where the buttons stand. Any mode number other than 1 and 2
// is the line query.
struct BusQueryMode {
  enum Kind { Line = 0, Station = 1, Vehicle = 2 };
  // The served city's vehicle plates start with these two characters.
  static constexpr const char* kPlatePrefix = "苏A";

  Kind kind = Line;
  std::string title{};
  std::string placeholder{};
  std::string fieldText{};
  std::string emptySearchToast{};
  bool showsQRButton = false;
  double searchButtonX = 280;
  // Lines are named by numbers: the field offers the numbers keyboard.
  bool numbersKeyboard = false;
  // Vehicles have no favourites: that tab stays empty.
  bool hasFavourites = true;

  static BusQueryMode of(long long xianLuOrZhanDian);
};
