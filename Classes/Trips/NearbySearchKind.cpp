/*
 * Translates between category names and kinds by walking one table in both directions, so a
 * category added there is known to both.
 */
#include "NearbySearchKind.h"

#include <array>
#include <utility>

namespace {

// Every category with its name, the one list of them.
constexpr std::array<std::pair<NearbySearchKind::Kind, const char*>, 7> kCategories{{
    {NearbySearchKind::kStations, "公交站点"},
    {NearbySearchKind::kICPoints, "IC卡充值点"},
    {NearbySearchKind::kBikePoints, "自行车租赁"},
    {NearbySearchKind::kFood, "美食"},
    {NearbySearchKind::kLodging, "住宿"},
    {NearbySearchKind::kBanks, "银行"},
    {NearbySearchKind::kLeisure, "休闲娱乐"},
}};

}  // namespace

std::optional<NearbySearchKind::Kind> NearbySearchKind::ofCategory(const std::string& title) {
  for (const auto& [kind, name] : kCategories) {
    if (title == name) return kind;
  }
  return std::nullopt;
}

const char* NearbySearchKind::title(Kind kind) {
  for (const auto& [each, name] : kCategories) {
    if (each == kind) return name;
  }
  // A kind without a row, such as kKeyword, gets an empty string rather than null, so a
  // std::string can be built from it.
  return "";
}
