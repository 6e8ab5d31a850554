/*
 * Routes the map paths to the code that answers them. The city map and the bus lines are written
 * here, while geocoding, place search and transit plans go to member objects built over the same
 * city. The city map becomes text once, in the constructor, and a request only puts the asked city
 * name in front of it. A path that matches none gives nothing, which leaves it to the caller.
 */
#include "map/MapHandler.h"

namespace bussim {
namespace {

Json pointOf(const GeoPoint &point) { return Json::array({point.longitude, point.latitude}); }

Json pointsOf(const std::vector<GeoPoint> &points) {
    Json list = Json::array();
    for (const GeoPoint &point : points) {
        list.push_back(pointOf(point));
    }
    return list;
}

Json areasOf(const std::vector<MapArea> &areas) {
    Json list = Json::array();
    for (const MapArea &area : areas) {
        list.push_back(Json{{"name", area.name}, {"ring", pointsOf(area.ring)}});
    }
    return list;
}

// The labelled places of the map, which a rider may tap.
Json placesOf(const std::vector<Place> &places) {
    Json list = Json::array();
    for (const Place &place : places) {
        list.push_back(Json{{"name", place.name}, {"location", pointOf(place.position)}});
    }
    return list;
}

Reply error(int status, const std::string &message) {
    Reply reply = Reply::json(Json{{"error", message}});
    reply.status = status;
    return reply;
}

// Allows one trailing slash and nothing more: "/map/city/" matches "/map/city", but "/map/city/x"
// does not.
bool isPath(const std::string &path, const std::string &name) { return path == name || path == name + "/"; }

// `,"centre":...,"places":[...]}`: the map's members in reply order, after `{"city":NAME`.
std::string cityMapAfterName(const DemoCity &city) {
    Json streets = Json::array();
    for (const MapStreet &street : city.map.streets) {
        streets.push_back(Json{{"name", street.name}, {"points", pointsOf(street.points)}});
    }
    const std::string members = Json{{"centre", pointOf(city.centre)},
                                     {"streets", std::move(streets)},
                                     {"blocks", areasOf(city.map.blocks)},
                                     {"water", areasOf(city.map.water)},
                                     {"parks", areasOf(city.map.parks)},
                                     {"places", placesOf(city.places)}}
                                    .dump();
    // dump() gives a complete object. Dropping its opening brace and adding a comma leaves text
    // that is valid JSON only behind the name cityMap writes; the closing brace stays.
    return "," + members.substr(1);
}

} // namespace

// The city is held by reference and must outlive the handler. The map text is a copy made now, so
// a later change to the city's streets or places would not show in it.
MapHandler::MapHandler(const DemoCity &city)
    : city_(city), cityMapAfterName_(cityMapAfterName(city)), geocoder_(city), places_(city), transit_(city) {}

std::optional<Reply> MapHandler::handle(const std::string &path, const QueryParameters &parameters,
                                        const RequestContext &context) const {
    if (isPath(path, "/map/city")) {
        return cityMap(parameters.value("city"));
    }
    if (isPath(path, "/map/busline")) {
        return busLine(parameters.value("city"), parameters.value("uid"));
    }
    if (isPath(path, "/map/reversegeocode")) {
        return geocoder_.answer(parameters.number("lat"), parameters.number("lon"));
    }
    if (isPath(path, "/map/suggestion")) {
        return places_.suggestions(parameters);
    }
    if (isPath(path, "/map/place/nearby")) {
        return places_.nearby(parameters);
    }
    // Only this answer depends on the request's time; the other paths ignore the context.
    if (isPath(path, "/map/transit")) {
        return transit_.answer(parameters, context.now);
    }
    return std::nullopt;
}

Reply MapHandler::cityMap(const std::string &cityName) const {
    if (cityName.empty()) {
        return error(400, "city is empty");
    }
    // Dumping the name as JSON quotes and escapes it, so a quotation mark in it cannot break the
    // joined text.
    return Reply::jsonText("{\"city\":" + Json(cityName).dump() + cityMapAfterName_);
}

Reply MapHandler::busLine(const std::string &cityName, const std::string &mapId) const {
    if (cityName.empty()) {
        return error(400, "city is empty");
    }
    // A negative line index means the id is unknown. It is tested before the casts below, where -1
    // would become a huge subscript.
    const auto [lineIndex, segmentIndex] = city_.findMapLine(mapId);
    if (lineIndex < 0) {
        return error(404, "no line " + mapId);
    }
    const Line &line = city_.lines[static_cast<std::size_t>(lineIndex)];
    const Segment &segment = line.segments[static_cast<std::size_t>(segmentIndex)];
    Json stations = Json::array();
    for (int index : segment.stations) {
        const Station &station = city_.stations[static_cast<std::size_t>(index)];
        stations.push_back(Json{{"title", station.name}, {"position", pointOf(station.position)}});
    }
    // One step from each crossing of the course to the next, along their street.
    Json steps = Json::array();
    // Compared as i + 1 because size() - 1 would wrap for an empty course. Four points give three
    // steps; one point or none gives an empty list.
    for (std::size_t i = 0; i + 1 < segment.course.size(); ++i) {
        steps.push_back(Json::array({pointOf(segment.course[i]), pointOf(segment.course[i + 1])}));
    }
    return Reply::json(Json{{"uid", mapId},
                            {"name", line.name},
                            {"city", cityName},
                            {"stations", std::move(stations)},
                            {"steps", std::move(steps)}});
}

} // namespace bussim
