#pragma once

#include <optional>
#include <string>
#include <vector>

#include "QQList.h"
#include "StationRouteRecord.h"

// The folding sections of the station page, one per line serving the
// station, and what the page derives from them.
class StationSections {
 public:
  // One section per entry of the reply (those StationRouteRecord reads),
  // in reply order: titled by the entry's EndStaInfo, standing for a copy
  // of the whole entry; the section at openSection (when there is one) is
  // open.
  static std::vector<QQList> build(Json reply, std::optional<int> openSection);
  // The section index a refresh was tagged with; nothing for an untagged
  // request or a tag that is not a whole number.
  static std::optional<int> sectionOfTag(const std::string& tag);
  // The line name a section's header shows.
  static std::string routeName(const QQList& section);
  // The entry of a reply that belongs to the section's line: the same
  // RouteID and EndStaInfo (a line may stop here in both directions).
  static std::optional<StationRouteRecord> entryFor(const QQList& section,
                                                    const std::vector<StationRouteRecord>& entries);
  // "<station>属于以下线路：<line>(<direction>);<line>(<direction>)。"
  static std::string shareText(const std::string& stationName, const std::vector<QQList>& sections);
};
