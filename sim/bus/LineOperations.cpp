/*
 * Answers questions about whole lines from the city's fixed data, so no reply depends on the
 * simulated time. A line is looked up by its id, and an unknown one gives an empty reply in the
 * shape the operation normally has. The station list is written as text through JsonWriter,
 * because RecordWriter writes its segments there, while the other replies are built as Json
 * values.
 */
#include "bus/LineOperations.h"

#include "clock/SimCalendar.h"

namespace bussim {

void LineOperations::addTo(OperationTable &table) const {
    table["Require_AllRouteData"] = [this](const QueryParameters &, const RequestContext &) { return allRoutes(); };
    table["Require_RouteStatData"] = [this](const QueryParameters &p, const RequestContext &) { return routeStations(p); };
    table["Query_LinemomentNP"] = [this](const QueryParameters &p, const RequestContext &) { return timetable(p); };
    // Nothing asks for line geometry through this operation; it answers an empty list.
    table["Require_RouteLine"] = [](const QueryParameters &, const RequestContext &) { return Reply::json(Json::array()); };
}

Reply LineOperations::allRoutes() const {
    Json routes = Json::array();
    for (const Line &line : city_.lines) {
        routes.push_back(Json{{"RouteID", line.id}, {"RouteName", line.name}});
    }
    return Reply::json(Json{{"RouteList", std::move(routes)}});
}

Reply LineOperations::routeStations(const QueryParameters &parameters) const {
    const Line *line = city_.findLine(parameters.value("RouteID"));
    JsonWriter out;
    out.beginArray();
    // The reply is an array of one line at most; for an unknown line the array is opened and
    // closed with nothing in it.
    if (line != nullptr) {
        out.beginObject().field("RouteID", line->id).field("RouteName", line->name).key("SegmentList").beginArray();
        for (const Segment &segment : line->segments) {
            writer_.segment(out, segment);
        }
        // Closes the segment list and the line; the outer array is closed below, as it is open in
        // both cases.
        out.endArray().endObject();
    }
    return Reply::jsonText(out.endArray().take());
}

Json LineOperations::departures(const Segment &segment) {
    Json list = Json::array();
    // Lists every departure of the day by its number, counted from 0; a segment with no departures
    // gives an empty list.
    for (int k = 0; k < segment.departureCount(); ++k) {
        list.push_back(Json{{"SendTime", SimCalendar::clockText(segment.departure(k))}});
    }
    return list;
}

std::string LineOperations::directionText(const Segment &segment) {
    // The segment's name serves as the destination in this text.
    return "开往" + segment.name + "：首班" + SimCalendar::clockText(segment.firstDeparture) + "，末班" +
           SimCalendar::clockText(segment.lastDeparture) + "，约" + std::to_string(segment.headway / 60) + "分钟一班";
}

Reply LineOperations::timetable(const QueryParameters &parameters) const {
    const Line *line = city_.findLine(parameters.value("RouteID"));
    if (line == nullptr) {
        return Reply::json(Json::object()); // the reply is one record
    }
    // The first segment is taken as the up direction, so a line must have at least one. The
    // station count and the trip time in the description come from it alone.
    const Segment &up = line->segments.front();
    // The cast drops the part minute: 2690 seconds gives 44.
    const int minutes = static_cast<int>(up.tripDuration() / 60);
    Json record{{"LineMDescript", line->name + "：全程" + std::to_string(up.stations.size()) + "站，单程约" +
                                      std::to_string(minutes) + "分钟"},
                {"SegmomentUpDescript", directionText(up)},
                {"SegupmList", departures(up)}};
    // A second segment is the down direction, and further ones are not shown. A line with one
    // direction still sends both keys, as null, so the record keeps its shape.
    if (line->segments.size() > 1) {
        record["SegmomentDownDescript"] = directionText(line->segments[1]);
        record["SegdownmList"] = departures(line->segments[1]);
    } else {
        record["SegmomentDownDescript"] = nullptr;
        record["SegdownmList"] = nullptr;
    }
    return Reply::json(record);
}

} // namespace bussim
