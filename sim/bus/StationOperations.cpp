/*
 * Answers station queries by resolving the request's parameters against the city and leaving the
 * record shapes to RecordWriter. The two live queries stream through a JsonWriter and need the
 * request's time, while the two searches build Json values and do not. A parameter that matches
 * nothing gives an empty array or object, not an error.
 */
#include "bus/StationOperations.h"

namespace bussim {

// The handlers capture `this`, so this object must outlive the table entries.
void StationOperations::addTo(OperationTable &table) const {
    table["Query_ByStationID"] = [this](const QueryParameters &p, const RequestContext &c) { return linesAtStation(p, c.now); };
    table["Query_ByStationIDEx"] = [this](const QueryParameters &p, const RequestContext &c) { return linesAtMapStop(p, c.now); };
    table["Query_StaByStationNameOri"] = [this](const QueryParameters &p, const RequestContext &) { return stationsByName(p); };
    table["Query_StaByStationCode"] = [this](const QueryParameters &p, const RequestContext &) { return stationByCode(p); };
}

Reply StationOperations::linesAtStation(const QueryParameters &parameters, double now) const {
    const int station = city_.stationIndex(parameters.value("StationID"));
    // With a RouteID (the line page's form) only that line's entry is wanted.
    const std::string routeId = parameters.value("RouteID");
    // Null means either that no RouteID was given or that no line has it. The condition below
    // tells the two apart, so an unknown route gives an empty array and not the lines of the whole
    // station.
    const Line *onlyLine = routeId.empty() ? nullptr : city_.findLine(routeId);
    JsonWriter out;
    out.beginArray();
    if (station >= 0 && (routeId.empty() || onlyLine != nullptr)) {
        for (const StopOnRoute &stop : city_.stations[static_cast<std::size_t>(station)].stops) {
            const Line &line = city_.lines[static_cast<std::size_t>(stop.line)];
            // Compares addresses, so findLine must return a pointer into city_.lines and not to a
            // copy. A line that stops here in several segments gives an entry for each.
            if (onlyLine == nullptr || onlyLine == &line) {
                writer_.stationRoute(out, line, line.segments[static_cast<std::size_t>(stop.segment)], stop.order, now);
            }
        }
    }
    return Reply::jsonText(out.endArray().take());
}

Reply StationOperations::linesAtMapStop(const QueryParameters &parameters, double now) const {
    const auto [lineIndex, segmentIndex] = city_.findMapLine(parameters.value("Mapid"));
    JsonWriter out;
    out.beginArray();
    if (lineIndex >= 0) {
        const Line &line = city_.lines[static_cast<std::size_t>(lineIndex)];
        const Segment &segment = line.segments[static_cast<std::size_t>(segmentIndex)];
        const std::string name = parameters.value("StationName");
        for (int order = 0; order < static_cast<int>(segment.stations.size()); ++order) {
            const Station &station = writer_.station(segment.stations[static_cast<std::size_t>(order)]);
            if (station.name == name) {
                out.beginObject().field("RouteID", line.id).field("StationID", station.id).key("RealtimeInfoList");
                writer_.realtimeBuses(out, segment, order, now);
                out.endObject();
                // The first stop with the name ends the search, so the reply holds at most one
                // entry even if the segment has two stops of that name.
                break;
            }
        }
    }
    return Reply::jsonText(out.endArray().take());
}

Reply StationOperations::stationsByName(const QueryParameters &parameters) const {
    const std::string typed = parameters.value("StationName");
    Json list = Json::array();
    // An empty string is found in every name, so without this return the reply would be filled
    // with the first stations of the city.
    if (typed.empty()) {
        return Reply::json(list);
    }
    // Matches come in city order without ranking, and the scan stops once kMaxNameMatches are
    // collected.
    for (int s = 0; s < static_cast<int>(city_.stations.size()) && list.size() < kMaxNameMatches; ++s) {
        if (city_.stations[static_cast<std::size_t>(s)].name.find(typed) != std::string::npos) {
            list.push_back(writer_.stationRecord(s));
        }
    }
    return Reply::json(list);
}

Reply StationOperations::stationByCode(const QueryParameters &parameters) const {
    // A station code goes through the same lookup as the StationID in linesAtStation.
    const int station = city_.stationIndex(parameters.value("StationCode"));
    return Reply::json(station < 0 ? Json::object() : writer_.stationRecord(station));
}

} // namespace bussim
