#pragma once

#include "Value.h"

#include <array>
#include <string>
#include <vector>

// A found item of the lost-and-found list.
struct LostGoodsRecord {
  // A notice names the item found. Entries of a list without it make no row.
  static constexpr std::array kKeys{"GoodsName"};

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
