/*
 * Sets 66-point icons every 72 points down, 6 points between rows; other fields keep HomeLayout's
 * defaults.
 */
#include "FirstTwoViewController.h"

HomeLayout FirstTwoViewController::homeLayout() const {
  HomeLayout layout;
  layout.gridTop = 132;
  layout.rowPitch = 72;
  layout.iconSize = 66;
  layout.background = ui::Color::rgb(245, 245, 245);
  return layout;
}
