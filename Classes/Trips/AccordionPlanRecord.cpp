/*
 * Turns a plan and its walking list into the one-line accordion title. titleOf joins the line
 * names, the station total from stationCount, the metres from walkingMetres and the trimmed
 * distance text. The small helpers check the JSON types first, so absent or wrongly typed fields
 * yield empty text or zero.
 */
#include "AccordionPlanRecord.h"

#include <string_view>

namespace {

std::string textOf(const Json& plan, const char* key) {
  if (!plan.is_object()) return {};
  const auto found = plan.find(key);
  return found != plan.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Counts separators and adds one, so an empty text is still one piece.
long long piecesOf(std::string_view text, std::string_view separator) {
  long long pieces = 1;
  for (std::size_t found = text.find(separator); found != std::string_view::npos;
       found = text.find(separator, found + separator.size()))
    ++pieces;
  return pieces;
}

std::string trimmed(std::string text) {
  const char* blanks = " \t\n\r\v\f";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  // Both ends are inclusive, hence the + 1: "  3.2 " has its first character at 2 and its last at
  // 4, giving length 3.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

long long AccordionPlanRecord::stationCount(const Json& plan) {
  if (!plan.is_object() || !plan.contains("station") || !plan["station"].is_string()) return 0;
  const std::string stations = plan["station"].get<std::string>();
  long long count = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = stations.find(':', start);
    // Each group is counted by itself and added up. The text A","B:C splits at the colon into
    // groups of two and one, so the result is 3. The last group has no colon after it and runs to
    // the end.
    count += piecesOf(std::string_view(stations).substr(start, end == std::string::npos ? end : end - start),
                      kStationSeparator);
    if (end == std::string::npos) return count;
    start = end + 1;
  }
}

long long AccordionPlanRecord::walkingMetres(const Json& walking) {
  if (!walking.is_array()) return 0;
  long long metres = 0;
  for (const auto& entry : walking)
    if (entry.is_object() && entry.contains("distance")) metres += integerValueOf(entry["distance"]);
  return metres;
}

std::string AccordionPlanRecord::titleOf(const Json& plan, const Json& walking) {
  return textOf(plan, "line") + "  " + std::to_string(stationCount(plan)) + "站/步行" +
         std::to_string(walkingMetres(walking)) + "米/" + trimmed(textOf(plan, "distance")) + "公里";
}
