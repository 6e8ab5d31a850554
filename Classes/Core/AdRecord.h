#pragma once

#include "Value.h"

#include <array>
#include <string>
#include <vector>

// One merchant ad. The coordinates stay texts (degrees or whole units of
// 1/100000 degree, read through CoordinateText::formatLonLat). The entry as it
// came is kept for the detail page it is handed to.
struct AdRecord {
  // An ad is known by its id (click reports). Entries of a list without it make no row.
  static constexpr std::array kKeys{"adid"};

  std::string adid;
  std::string type;
  std::string title;
  std::string imgurl;
  std::string price;
  std::string tel;
  std::string address;
  std::string longitude;
  std::string latitude;
  Json raw = Json::object();

  static AdRecord from(const Json& entry);
  static std::vector<AdRecord> listFrom(const Json& list);
  static std::vector<AdRecord> listFrom(const Value& list) { return list ? listFrom(*list) : std::vector<AdRecord>{}; }
  // The entry as it came, with any field changed since reading written over it.
  Json toJson() const;
  bool operator==(const AdRecord&) const = default;
  // The location the ad detail reports a click from: "1" for a city ad, "2" otherwise.
  std::string clickLocation() const { return type == "City" ? "1" : "2"; }
};
