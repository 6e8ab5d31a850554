/*
 * Turns a line's route record into what a page needs to list its stations: a direction index with
 * an optional station to open, one section per station, and a share text. The functions keep no
 * state. A station index from choose follows the same StationList order as build, so it also
 * serves as a section index once build is given the chosen direction.
 */
#include "LineSections.h"

namespace {

std::string joinedNames(const SegmentRecord& direction) {
  std::string names;
  for (const auto& station : direction.StationList) {
    if (!names.empty()) names += "-";
    names += station.StationName;
  }
  return names;
}

}  // namespace

LineSections::Choice LineSections::choose(const RouteDetailRecord& line, const std::string& segmentId,
                                          const std::string& showId) {
  const auto& directions = line.SegmentList;
  Choice choice;
  if (directions.empty()) return choice;
  // Only the first direction's id is compared: with two or more directions, any other non-empty id
  // selects index 1.
  const bool prefersUp = segmentId.empty() || segmentId == directions[0].SegmentID || directions.size() < 2;
  choice.direction = prefersUp ? 0 : 1;
  if (showId.empty()) return choice;
  // A favourite kept on one direction opens there even when its station
  // also lies in the other one.
  for (std::size_t step = 0; step < directions.size() && step < 2; ++step) {
    // The second step flips 0 to 1 or 1 to 0; a single direction ends the loop first, so index 1
    // is not read.
    const std::size_t candidate = step == 0 ? choice.direction : 1 - choice.direction;
    if (auto index = stationIndex(directions[candidate], showId)) return Choice{candidate, index};
  }
  return choice;
}

std::optional<int> LineSections::stationIndex(const SegmentRecord& direction, const std::string& stationId) {
  for (std::size_t index = 0; index < direction.StationList.size(); ++index) {
    if (direction.StationList[index].StationID == stationId) return static_cast<int>(index);
  }
  return std::nullopt;
}

std::vector<LineSection> LineSections::build(const SegmentRecord& direction) {
  std::vector<LineSection> sections;
  sections.reserve(direction.StationList.size());
  for (std::size_t index = 0; index < direction.StationList.size(); ++index) {
    LineSection& section = sections.emplace_back();
    section.m_nID = static_cast<std::int32_t>(index);
    section.record = direction.StationList[index];
    section.m_strName = section.record.StationName;
  }
  return sections;
}

std::string LineSections::shareText(const std::string& routeName, const RouteDetailRecord& line) {
  std::string text = routeName + " 经过站点：";
  if (!line.SegmentList.empty()) text += joinedNames(line.SegmentList[0]);
  if (line.SegmentList.size() > 1) text += "；" + joinedNames(line.SegmentList[1]);
  return text + "。";
}
