/*
 * Turns a station reply into folding sections, finds a section's entry in a reply again, and joins
 * the sections into the shared text. build() consumes its entries, moving each record into its
 * section.
 */
#include "StationSections.h"

std::vector<StationSection> StationSections::build(std::vector<StationRouteRecord> entries,
                                                   std::optional<int> openSection) {
  std::vector<StationSection> sections;
  sections.reserve(entries.size());
  for (StationRouteRecord& entry : entries) {
    StationSection& section = sections.emplace_back();
    const int number = static_cast<int>(sections.size()) - 1;
    section.m_nID = number;
    section.m_strName = entry.EndStaInfo;
    // An empty openSection equals no number, so nothing opens; the same goes for an index beyond
    // the list.
    section.opened = openSection == number;
    // The title is copied before this move and the row answered after it, because the move may
    // empty entry and the row is answered from section.record.
    section.record = std::move(entry);
    if (section.opened) section.row.answer(section.record);
  }
  return sections;
}

std::optional<StationRouteRecord> StationSections::entryFor(const StationSection& section,
                                                            const std::vector<StationRouteRecord>& entries) {
  for (const auto& entry : entries) {
    // If a reply holds duplicates, the first match wins.
    if (entry.RouteID == section.record.RouteID && entry.EndStaInfo == section.record.EndStaInfo) return entry;
  }
  return std::nullopt;
}

std::string StationSections::shareText(const std::string& stationName, const std::vector<StationSection>& sections) {
  std::string text = stationName + "属于以下线路：";
  for (std::size_t index = 0; index < sections.size(); ++index) {
    if (index > 0) text += ";";
    text += sections[index].record.RouteName + "(" + sections[index].m_strName + ")";
  }
  return text + "。";
}
