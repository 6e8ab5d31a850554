#pragma once

#include "Value.h"

#include <array>
#include <string>
#include <vector>

// A found item of the lost-and-found list.
struct LostGoodsRecord {
  // What a notice's row shows: when, on which line and what was found. An
  // entry with none of them makes no row; one that names no item is a row.
  static constexpr std::array kKeys{"LostTime", "RouteName", "GoodsName"};

  std::string RouteName;
  std::string LostTime;
  std::string GoodsName;
  std::string IsGet;
  std::string GoodsDescribe;
  std::string ContactPerson;
  std::string Telephone;
  std::string AddressInfo;

  static LostGoodsRecord from(const Json& entry);
  static std::vector<LostGoodsRecord> listFrom(const Json& list);
  static std::vector<LostGoodsRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<LostGoodsRecord>{};
  }
  // The notice under the service's keys.
  Json toJson() const;
  bool operator==(const LostGoodsRecord&) const = default;
  // Only "1" means the owner has collected the item.
  bool isCollected() const { return IsGet == "1"; }
};
