#include "NearbyEntryTexts.h"

#include <array>
#include <optional>

#include "NearbySearchKind.h"
#include "RecordFields.h"
#include "SearchListFrame.h"

namespace {

// The keys each kind of entry carries its texts and position under.
struct KindKeys {
  const char* name;
  const char* memo;
  const char* address;
  const char* position;
  const char* categoryWord;
};

constexpr std::array<KindKeys, 3> kKinds{{
    {"StationName", "StationMemo", nullptr, "StationPostion", "公交站点"},
    {"ICPosName", nullptr, "Address", "ICPosition", "IC卡充值点"},
    {"HireCycleName", "HireCycleMemo", "Address", "HireCyclePosition", "自行车租赁"},
}};

const KindKeys* keysOf(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kKinds.size())) return nullptr;
  return &kKinds[static_cast<std::size_t>(kind)];
}

NullableField<std::string> field(const Json& entry, const char* key) {
  return key ? RecordFields::nullableText(entry, key) : NullableField<std::string>{};
}

// A field that carries no text (null, missing, or of another type) reads
// as the placeholder, the others as they are.
std::string textOr(const NullableField<std::string>& value, const std::string& placeholder) {
  return value.isPresent() ? value.value : placeholder;
}

std::string addressLine(const Json& entry, const KindKeys& keys) {
  const auto address = field(entry, keys.address);
  return address.isPresent() ? NearbyEntryTexts::kAddressFormat + address.value : NearbyEntryTexts::kNoMemo;
}

}  // namespace

NearbyEntryTexts::Lines NearbyEntryTexts::listRow(const Json& entry, int kind) {
  const KindKeys* keys = keysOf(kind);
  if (!keys) return {};
  Lines lines{RecordFields::text(entry, keys->name), {}};
  switch (kind) {
    case NearbySearchKind::kStations: {
      // A station's empty memo says nothing either.
      const auto memo = field(entry, keys->memo);
      lines.detail = memo.isPresent() && !memo.value.empty() ? memo.value : kNoMemo;
      break;
    }
    case NearbySearchKind::kICPoints: lines.detail = addressLine(entry, *keys); break;
    default: lines.detail = textOr(field(entry, keys->memo), kNoMemo); break;
  }
  return lines;
}

NearbyEntryTexts::Lines NearbyEntryTexts::pointPanel(const Json& entry, int kind) {
  const KindKeys* keys = keysOf(kind);
  if (!keys) return {};
  Lines lines{RecordFields::text(entry, keys->name), {}};
  if (kind == NearbySearchKind::kStations) {
    // Only a memo the service sent as null says there is none; a station
    // record without the key (one the line page hands over) shows nothing.
    const auto memo = field(entry, keys->memo);
    lines.detail = memo.isNull() ? kNoMemo : memo.value;
  } else {
    lines.detail = addressLine(entry, *keys);
  }
  return lines;
}

PositionRecord NearbyEntryTexts::position(const Json& entry, int kind) {
  const KindKeys* keys = keysOf(kind);
  return keys ? PositionRecord::from(RecordFields::object(entry, keys->position)) : PositionRecord{};
}

std::string NearbyEntryTexts::shareText(const std::vector<Json>& entries, int kind) {
  const KindKeys* keys = keysOf(kind);
  std::vector<SearchListFrame::ShareItem> items;
  for (const Json& entry : entries) {
    if (!keys) {
      items.push_back({});
      continue;
    }
    // A station shares its memo where the others share their address.
    const auto address = field(entry, kind == NearbySearchKind::kStations ? keys->memo : keys->address);
    items.push_back({RecordFields::text(entry, keys->name),
                     address.isPresent() ? std::optional<std::string>(address.value) : std::nullopt});
  }
  return SearchListFrame::shareText("在附近找 " + categoryWord(kind) + "：", items);
}

std::string NearbyEntryTexts::categoryWord(int kind) {
  const KindKeys* keys = keysOf(kind);
  return keys ? keys->categoryWord : "";
}
