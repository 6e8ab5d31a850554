#pragma once

#include <string>

#include "SearchListCell.h"
#include "Value.h"

// A row of the own-server nearby list: the place list's numbered row,
// showing a station, an IC-card top-up point or a bicycle rental point.
class OtherNeraByCell : public SearchListCell {
 public:
  using SearchListCell::SearchListCell;

  // `number` counts from 1; `kind` is the entry's kind (NearbyEntryTexts).
  void setLineNum(int number, const Json& entry, int kind);

  std::string className() const override { return "OtherNeraByCell"; }
};
