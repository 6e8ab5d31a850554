#pragma once

#include "ui/Color.h"

// Where the home page puts its entries: a grid of icon cells below the
// carousel, filled row by row with the entries that are shown.
struct HomeLayout {
  int columns = 3;
  double gridTop = 131;
  double rowPitch = 70;
  double iconSize = 64;
  ui::Color background = ui::Color::whiteColor();
};
