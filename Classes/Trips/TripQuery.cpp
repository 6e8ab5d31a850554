/*
 * Turns the two ends of a trip into a refusal, a search for an end still unresolved, or a link to
 * the plan list. decide settles the start's text before the end's, then resolves both to
 * coordinates through endpointOf, so the rider is told of one problem at a time. planBetween skips
 * the text checks and works from two records alone. No state is kept between calls.
 */
#include "TripQuery.h"

std::string TripQuery::trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // Blank text has no first character to keep; going on with npos would make substr throw.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::variant<Coordinate2D, TripQuery::Refusal> TripQuery::endpointOf(const std::string& text,
                                                                     const TripPointRecord& record,
                                                                     const std::optional<Coordinate2D>& position) {
  // The rider's own position comes from the fix, whatever the record holds.
  if (text == kMyPosition) {
    if (!position) return Refusal{kNoPosition};
    return *position;
  }
  // An end that names a point without knowing where it is (a favourite
  // station keeps no coordinates) is never handed on as text.
  if (auto point = record.endpoint()) return *point;
  return Refusal{kNoCoordinates};
}

TripQuery::Outcome TripQuery::decide(const Ends& ends) {
  const std::string start = trimmed(ends.startText);
  const std::string end = trimmed(ends.endText);
  if (start.empty()) return Refusal{kNoStart};
  // Own position needs no record, so it passes here and is resolved later by endpointOf.
  if (!ends.start.hasPoint() && start != kMyPosition) return PointSearch{1, start};
  if (end.empty()) return Refusal{kNoEnd};
  if (!ends.end.hasPoint() && end != kMyPosition) return PointSearch{2, end};
  // Compares the trimmed texts, so own position at both ends is refused as well.
  if (start == end) return Refusal{kSameEnds};

  const auto beginPoint = endpointOf(start, ends.start, ends.position);
  if (const auto* refusal = std::get_if<Refusal>(&beginPoint)) return *refusal;
  const auto overPoint = endpointOf(end, ends.end, ends.position);
  if (const auto* refusal = std::get_if<Refusal>(&overPoint)) return *refusal;

  Plan plan;
  plan.link.BeginPoint = std::get<Coordinate2D>(beginPoint);
  plan.link.BeginPointName = start == kMyPosition ? std::string(kMyPosition) : ends.start.stationName();
  plan.link.OverPoint = std::get<Coordinate2D>(overPoint);
  plan.link.OverPointName = end == kMyPosition ? std::string(kMyPosition) : ends.end.stationName();
  // A history entry is named only between two records, as in "A -> B"; a trip touching the rider's
  // own position leaves historyName unset.
  if (start != kMyPosition && end != kMyPosition)
    plan.historyName = ends.start.stationName() + " -> " + ends.end.stationName();
  return plan;
}

std::optional<BusroutesPageLink> TripQuery::planBetween(const TripPointRecord& start, const TripPointRecord& end) {
  const auto beginPoint = start.endpoint();
  const auto overPoint = end.endpoint();
  if (!beginPoint || !overPoint) return std::nullopt;
  return BusroutesPageLink{.BeginPoint = beginPoint,
                           .BeginPointName = start.stationName(),
                           .OverPoint = overPoint,
                           .OverPointName = end.stationName()};
}
