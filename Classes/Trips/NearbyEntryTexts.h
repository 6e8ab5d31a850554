#pragma once

#include <string>
#include <vector>

#include "NearbyEntry.h"
#include "PositionRecord.h"

// The texts of one entry of the service's nearby replies (bus stations,
// IC-card top-up points, bicycle rental points), by the entry's kind: the
// result list's row, the nearby map's point panel and the list's share
// text. A field that came missing, null or of another type never fails.
class NearbyEntryTexts {
 public:
  static constexpr const char* kNoMemo = "暂无简介";
  static constexpr const char* kAddressFormat = "地址：";

  struct Lines {
    std::string name;
    std::string detail;
    bool operator==(const Lines&) const = default;
  };

  // A row of the result list: the name over the memo or the address.
  static Lines listRow(const NearbyEntry& entry);
  // The point panel of the nearby map, for the entry chosen on the list.
  static Lines pointPanel(const NearbyEntry& entry);
  // Where the entry lies (StationPostion, ICPosition or HireCyclePosition).
  static PositionRecord position(const NearbyEntry& entry);

  // "在附近找 公交站点：" then "1、A 地址：X；2、B 地址：暂无信息" and "。"
  // for a list of the kind.
  static std::string shareText(const std::vector<NearbyEntry>& entries, int kind);
  // The kind's word in the share text; empty for a kind outside the three.
  static std::string categoryWord(int kind);
};
