#include "StationSections.h"

#include <charconv>

#include "RecordFields.h"

std::vector<QQList> StationSections::build(Json reply, std::optional<int> openSection) {
  std::vector<QQList> sections;
  if (reply.is_array()) sections.reserve(reply.size());
  RecordFields::forEachEntry<StationRouteRecord>(reply, [&](Json& entry) {
    QQList& section = sections.emplace_back();
    const int number = static_cast<int>(sections.size()) - 1;
    section.m_nID = number;
    section.m_strName = RecordFields::text(entry, "EndStaInfo");
    section.opened = openSection == number;
    section.busInfoArray = std::move(entry);
    section.indexPaths = {ui::IndexPath{number, 0}};
  });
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
  const std::string routeId = RecordFields::text(section.busInfoArray, "RouteID");
  const std::string direction = RecordFields::text(section.busInfoArray, "EndStaInfo");
  for (const auto& entry : entries) {
    if (entry.RouteID == routeId && entry.EndStaInfo == direction) return entry;
  }
  return std::nullopt;
}

std::string StationSections::shareText(const std::string& stationName, const std::vector<QQList>& sections) {
  std::string text = stationName + "属于以下线路：";
  for (std::size_t index = 0; index < sections.size(); ++index) {
    if (index > 0) text += ";";
    text += routeName(sections[index]) + "(" + sections[index].m_strName + ")";
  }
  return text + "。";
}
