#pragma once

#include <optional>
#include <string>

#include "PlaceRowCell.h"
#include "mapkit/PoiInfo.h"

// A row of the point search page's two tabs: a station's name over its
// memo, or a place's name over its address.
class ZuVoMoHuCell : public PlaceRowCell {
 public:
  // What a station shows whose memo the service sent as null, or not at all.
  static constexpr const char* kNoMemo = "暂无简介";

  explicit ZuVoMoHuCell(std::string reuseIdentifier = {});

  // The memo as it came, an empty one too; nothing for a null or missing one.
  void setStation(const std::string& name, const std::optional<std::string>& memo);
  void setpoiFavorite(const mapkit::PoiInfo& place);

  std::string className() const override { return "ZuVoMoHuCell"; }
};
