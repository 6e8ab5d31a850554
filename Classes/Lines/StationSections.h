#pragma once

#include <optional>
#include <string>
#include <vector>

#include "QQList.h"
#include "StationRouteRecord.h"

// A line serving the station as a folding section; its open row shows that
// line's entry of the latest reply for the station.
using StationSection = QQList<StationRouteRecord, StationRouteRecord>;

// The folding sections of the station page, one per line serving the
// station, and what the page derives from them.
class StationSections {
 public:
  // One section per record of the reply, in reply order: titled by its
  // EndStaInfo, standing for the record; the section at openSection (when
  // there is one) is open, its row answered from this very reply.
  static std::vector<StationSection> build(std::vector<StationRouteRecord> entries, std::optional<int> openSection);
  // The entry of a reply that belongs to the section's line: the same
  // RouteID and EndStaInfo (a line may stop here in both directions).
  static std::optional<StationRouteRecord> entryFor(const StationSection& section,
                                                    const std::vector<StationRouteRecord>& entries);
  // "<station>属于以下线路：<line>(<direction>);<line>(<direction>)。"
  static std::string shareText(const std::string& stationName, const std::vector<StationSection>& sections);
};
