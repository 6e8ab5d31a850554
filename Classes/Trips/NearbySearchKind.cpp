#include "NearbySearchKind.h"

#include <array>
#include <utility>

std::optional<NearbySearchKind::Kind> NearbySearchKind::ofCategory(const std::string& title) {
  static const std::array<std::pair<const char*, Kind>, 7> kCategories{{
      {"公交站点", kStations},
      {"IC卡充值点", kICPoints},
      {"自行车租赁", kBikePoints},
      {"美食", kFood},
      {"住宿", kLodging},
      {"银行", kBanks},
      {"休闲娱乐", kLeisure},
  }};
  for (const auto& [name, kind] : kCategories) {
    if (title == name) return kind;
  }
  return std::nullopt;
}
