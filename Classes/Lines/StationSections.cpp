#include "StationSections.h"

#include <charconv>

#include "RecordFields.h"

namespace {

std::optional<StationRouteRecord> firstOfLine(const std::string& routeId, const std::string& direction,
                                              const std::vector<StationRouteRecord>& entries) {
  for (const auto& entry : entries) {
    if (entry.RouteID == routeId && entry.EndStaInfo == direction) return entry;
  }
  return std::nullopt;
}

}  // namespace

std::vector<QQList> StationSections::build(std::vector<StationRouteRecord> entries, std::optional<int> openSection) {
  std::vector<QQList> sections(entries.size());
  for (std::size_t index = 0; index < entries.size(); ++index) {
    QQList& section = sections[index];
    const int number = static_cast<int>(index);
    section.m_nID = number;
    section.m_strName = entries[index].EndStaInfo;
    section.opened = openSection == number;
    section.busInfoArray = std::move(entries[index].raw);
    section.indexPaths = {ui::IndexPath{number, 0}};
  }
  return sections;
}

std::optional<int> StationSections::sectionOfTag(const std::string& tag) {
  int section = 0;
  const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), section);
  if (error != std::errc() || end != tag.data() + tag.size()) return std::nullopt;
  return section;
}

std::string StationSections::routeName(const QQList& section) {
  return RecordFields::text(section.busInfoArray, "RouteName");
}

std::optional<StationRouteRecord> StationSections::entryFor(const QQList& section,
                                                            const std::vector<StationRouteRecord>& entries) {
  return firstOfLine(RecordFields::text(section.busInfoArray, "RouteID"),
                     RecordFields::text(section.busInfoArray, "EndStaInfo"), entries);
}

std::optional<StationRouteRecord> StationSections::entryForOpenSection(const std::vector<StationRouteRecord>& entries,
                                                                       std::optional<int> openSection) {
  if (!openSection || *openSection < 0 || static_cast<std::size_t>(*openSection) >= entries.size()) return std::nullopt;
  const StationRouteRecord& listed = entries[static_cast<std::size_t>(*openSection)];
  return firstOfLine(listed.RouteID, listed.EndStaInfo, entries);
}

std::string StationSections::shareText(const std::string& stationName, const std::vector<QQList>& sections) {
  std::string text = stationName + "属于以下线路：";
  for (std::size_t index = 0; index < sections.size(); ++index) {
    if (index > 0) text += ";";
    text += routeName(sections[index]) + "(" + sections[index].m_strName + ")";
  }
  return text + "。";
}
