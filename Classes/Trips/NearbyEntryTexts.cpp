#include "NearbyEntryTexts.h"

#include <array>
#include <optional>

#include "SearchListFrame.h"

namespace {

using Lines = NearbyEntryTexts::Lines;
using Memo = NullableField<std::string>;

constexpr std::array<const char*, 3> kCategoryWords{"公交站点", "IC卡充值点", "自行车租赁"};

// A field that carries no text (null, missing, or of another type) reads
// as the placeholder, the others as they are.
std::string textOr(const Memo& value, const std::string& placeholder) {
  return value.isPresent() ? value.value : placeholder;
}

std::string addressLine(const Memo& address) {
  return address.isPresent() ? NearbyEntryTexts::kAddressFormat + address.value : NearbyEntryTexts::kNoMemo;
}

// The list row of each kind.
Lines rowOf(const NearbyStationRecord& station) {
  // A station's empty memo says nothing either.
  const Memo& memo = station.StationMemo;
  return {station.StationName, memo.isPresent() && !memo.value.empty() ? memo.value : NearbyEntryTexts::kNoMemo};
}
Lines rowOf(const NearbyICPointRecord& point) { return {point.ICPosName, addressLine(point.Address)}; }
Lines rowOf(const NearbyBikePointRecord& point) {
  return {point.HireCycleName, textOr(point.HireCycleMemo, NearbyEntryTexts::kNoMemo)};
}

// The point panel of each kind.
Lines panelOf(const NearbyStationRecord& station) {
  // Only a memo the service sent as null says there is none; a station
  // without the key (one the line page hands over) shows nothing.
  const Memo& memo = station.StationMemo;
  return {station.StationName, memo.isNull() ? NearbyEntryTexts::kNoMemo : memo.value};
}
Lines panelOf(const NearbyICPointRecord& point) { return {point.ICPosName, addressLine(point.Address)}; }
Lines panelOf(const NearbyBikePointRecord& point) { return {point.HireCycleName, addressLine(point.Address)}; }

PositionRecord positionOf(const NearbyStationRecord& station) { return station.StationPostion; }
PositionRecord positionOf(const NearbyICPointRecord& point) { return point.ICPosition; }
PositionRecord positionOf(const NearbyBikePointRecord& point) { return point.HireCyclePosition; }

// A share item: the name, and a station's memo where the others give their address.
SearchListFrame::ShareItem shareItem(const std::string& name, const Memo& address) {
  return {name, address.isPresent() ? std::optional<std::string>(address.value) : std::nullopt};
}
SearchListFrame::ShareItem shareItemOf(const NearbyStationRecord& station) {
  return shareItem(station.StationName, station.StationMemo);
}
SearchListFrame::ShareItem shareItemOf(const NearbyICPointRecord& point) {
  return shareItem(point.ICPosName, point.Address);
}
SearchListFrame::ShareItem shareItemOf(const NearbyBikePointRecord& point) {
  return shareItem(point.HireCycleName, point.Address);
}

}  // namespace

NearbyEntryTexts::Lines NearbyEntryTexts::listRow(const NearbyEntry& entry) {
  return std::visit([](const auto& record) { return rowOf(record); }, entry.record);
}

NearbyEntryTexts::Lines NearbyEntryTexts::pointPanel(const NearbyEntry& entry) {
  return std::visit([](const auto& record) { return panelOf(record); }, entry.record);
}

PositionRecord NearbyEntryTexts::position(const NearbyEntry& entry) {
  return std::visit([](const auto& record) { return positionOf(record); }, entry.record);
}

std::string NearbyEntryTexts::shareText(const std::vector<NearbyEntry>& entries, int kind) {
  std::vector<SearchListFrame::ShareItem> items;
  for (const NearbyEntry& entry : entries) {
    items.push_back(std::visit([](const auto& record) { return shareItemOf(record); }, entry.record));
  }
  return SearchListFrame::shareText("在附近找 " + categoryWord(kind) + "：", items);
}

std::string NearbyEntryTexts::categoryWord(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kCategoryWords.size())) return "";
  return kCategoryWords[static_cast<std::size_t>(kind)];
}
