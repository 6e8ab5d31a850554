#pragma once

#include <string>

#include "NearbyEntry.h"
#include "SearchListCell.h"

// A row of the own-server nearby list: the place list's numbered row,
// showing a station, an IC-card top-up point or a bicycle rental point.
class OtherNeraByCell : public SearchListCell {
 public:
  using SearchListCell::SearchListCell;

  // `number` counts from 1.
  void setLineNum(int number, const NearbyEntry& entry);

  std::string className() const override { return "OtherNeraByCell"; }
};
