#pragma once

#include <string>

#include "PlaceRowCell.h"
#include "mapkit/PoiInfo.h"

// A row of the point search page's two tabs: a station's name over its
// memo, or a place's name over its address.
class ZuVoMoHuCell : public PlaceRowCell {
 public:
  // What a station without a memo, or a place without an address, shows.
  static constexpr const char* kNoMemo = "暂无简介";

  explicit ZuVoMoHuCell(std::string reuseIdentifier = {});

  void setStation(const std::string& name, const std::string& memo);
  void setpoiFavorite(const mapkit::PoiInfo& place);

  std::string className() const override { return "ZuVoMoHuCell"; }
};
