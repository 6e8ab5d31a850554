/*
 * Answers questions about vehicles under way. The tracker works out the trips from the simulated
 * time, and this code selects, counts and words them, keeping no state between requests. Ids are
 * looked up first, and a failed lookup gives an empty reply, or for the arrival poll a record
 * without a vehicle. Stations are numbered in two ways: by order along a segment, as trips do, and
 * by index into the city's list; the segment's station list turns the first into the second.
 */
#include "bus/RealtimeOperations.h"

#include "bus/ForecastText.h"
#include "clock/SimCalendar.h"

#include <algorithm>
#include <map>

namespace bussim {
namespace {

// Tallies for one station of a segment: the vehicles that have left it, those standing at it, and
// the highest last-trip mark among them.
struct StationCount {
    int leaving = 0;
    int standing = 0;
    int mark = 0;
};

} // namespace

void RealtimeOperations::addTo(OperationTable &table) const {
    // These handlers hold this object's address, so it may not move or go away while the table is
    // in use.
    table["Query_ByRouteID"] = [this](const QueryParameters &p, const RequestContext &c) { return stationCounts(p, c.now); };
    table["QueryDetail_ByRouteID"] = [this](const QueryParameters &p, const RequestContext &c) {
        return vehiclePositions(p, c.now);
    };
    table["Require_BusPosition"] = [this](const QueryParameters &p, const RequestContext &c) { return arrivalPoll(p, c.now); };
    table["Require_BusState"] = [this](const QueryParameters &p, const RequestContext &c) { return vehicleState(p, c.now); };
    table["Query_BusByBusName"] = [this](const QueryParameters &p, const RequestContext &) { return vehicleNames(p); };
    table["Query_GetPic"] = [this](const QueryParameters &p, const RequestContext &c) { return vehiclePhoto(p, c.baseUrl); };
}

const Segment *RealtimeOperations::findSegment(const Line &line, const std::string &segmentId) const {
    for (const Segment &segment : line.segments) {
        // Ids are compared as text and only within the given line, so a segment of another line is
        // not found.
        if (std::to_string(segment.id) == segmentId) {
            return &segment;
        }
    }
    return nullptr;
}

Reply RealtimeOperations::stationCounts(const QueryParameters &parameters, double now) const {
    const Line *line = city_.findLine(parameters.value("RouteID"));
    // Without a line there is nothing to search, so both failures end in the same null check.
    const Segment *segment = line ? findSegment(*line, parameters.value("Segmentid")) : nullptr;
    if (segment == nullptr) {
        return Reply::jsonText("[]");
    }
    // The map is sorted by station order, so the reply follows the direction of travel. Stations
    // without a vehicle get no entry.
    std::map<int, StationCount> counts;
    for (const VehicleOnRoute &trip : tracker_.onSegment(*segment, now)) {
        StationCount &count = counts[trip.lastStation];
        // A vehicle between two stations counts for the one it passed last. Two trips with last
        // station 4, one of them standing there, give leaving 1 and standing 1.
        ++(trip.atStation ? count.standing : count.leaving);
        // Taking the highest value lets one marked trip mark the station, whatever the order of
        // the trips.
        count.mark = std::max(count.mark, VehicleTracker::lastTripMark(*segment, trip.departure));
    }
    JsonWriter out;
    // The end of service is judged for the whole line, not just for this segment.
    out.beginObject().field("IsEnd", tracker_.serviceEnded(*line, now) ? "1" : "0").key("RStaRealTInfoList").beginArray();
    for (const auto &[order, count] : counts) {
        out.beginObject()
            .field("StationID", city_.stations[static_cast<std::size_t>(segment->stations[static_cast<std::size_t>(order)])].id)
            .field("ExpArriveBusStaNum", count.leaving)
            .field("StopBusStaNum", count.standing)
            .field("BusType", count.mark);
        // The key is left out altogether when the line has no note.
        if (!line->mediaNote.empty()) {
            out.field("MediaRouteName", line->mediaNote);
        }
        out.endObject();
    }
    return Reply::jsonText(out.endArray().endObject().take());
}

Reply RealtimeOperations::vehiclePositions(const QueryParameters &parameters, double now) const {
    const Line *line = city_.findLine(parameters.value("RouteID"));
    const Segment *segment = line ? findSegment(*line, parameters.value("Segmentid")) : nullptr;
    if (segment == nullptr) {
        return Reply::jsonText("[]");
    }
    JsonWriter out;
    out.beginObject().key("StalineCon").beginArray();
    // The stations are sent along with the vehicles, in the order of travel, so one reply holds
    // the full picture of the segment.
    for (int index : segment->stations) {
        writer_.lineStation(out, index);
    }
    out.endArray().key("BusPosList").beginArray();
    for (const VehicleOnRoute &trip : tracker_.onSegment(*segment, now)) {
        // Held at the last station, which has no next one: with 12 stations, last station 4 gives
        // 5, but 11 gives min(12, 11) = 11.
        const int nextOrder = std::min(trip.lastStation + 1, static_cast<int>(segment->stations.size()) - 1);
        // The trip holds an index into the city's vehicles, not the vehicle id sent as "BusID".
        const Vehicle &vehicle = city_.vehicles[static_cast<std::size_t>(trip.vehicle)];
        out.beginObject()
            .field("BusName", vehicle.name)
            .field("NextStaInfo", writer_.station(segment->stations[static_cast<std::size_t>(nextOrder)]).name)
            .key("BusPostion");
        // The key has just been written, so this call must supply its value before another field
        // is added.
        RecordWriter::position(out, tracker_.position(*segment, trip));
        out.field("BusID", vehicle.id).endObject();
    }
    return Reply::jsonText(out.endArray().endObject().take());
}

// Has the same keys as a reply with a vehicle, so a polling client reads one shape; the null
// "BusID" marks that there is none.
Json RealtimeOperations::noVehicle() {
    return Json{{"BusID", nullptr}, {"BusName", ""}, {"ExpInfo", ""}};
}

// An ending of the plate must have at least five bytes, so "12345" finds "苏A12345" but "2345" does
// not. The id has to match in full, at any length.
bool RealtimeOperations::matchesNumber(const Vehicle &vehicle, const std::string &number) {
    // Riders give the whole plate, its digits alone, or the vehicle id.
    return vehicle.name == number || std::to_string(vehicle.id) == number ||
           (number.size() >= 5 && vehicle.name.size() > number.size() && vehicle.name.ends_with(number));
}

std::optional<Approach> RealtimeOperations::nearestQualifying(const Line &line, int station, long long preStations,
                                                              const std::string &vehicleNumber, double now) const {
    // Holds the best vehicle so far over all segments, because a station may be served in more
    // than one direction.
    std::optional<Approach> best;
    for (const Segment &segment : line.segments) {
        const int order = DemoCity::orderIn(segment, station);
        // A negative order means that the segment does not call at this station.
        if (order < 0) {
            continue;
        }
        for (const Approach &approach : tracker_.approaching(segment, order, now)) {
            const Vehicle &vehicle = city_.vehicles[static_cast<std::size_t>(approach.vehicle.vehicle)];
            // Vehicles too far away or with another number are passed over, not treated as the end
            // of the search. With a limit of 3, one that is 4 stations away is skipped; an empty
            // number accepts any vehicle.
            if (approach.stationsToGo > preStations || (!vehicleNumber.empty() && !matchesNumber(vehicle, vehicleNumber))) {
                continue;
            }
            // On equal times the vehicle of the earlier segment stays.
            if (!best || approach.secondsToArrival < best->secondsToArrival) {
                best = approach;
            }
            // One match per segment is enough, provided the tracker lists the approaching vehicles
            // from the nearest on; with another order the result might not be the nearest.
            break;
        }
    }
    return best;
}

Reply RealtimeOperations::arrivalPoll(const QueryParameters &parameters, double now) const {
    const Line *line = city_.findLine(parameters.value("RouteID"));
    const int station = city_.stationIndex(parameters.value("StationID"));
    const auto preStations = parameters.integer("PreStaNum");
    // A limit of 0 is valid and accepts only a vehicle with no stations left to go; a missing or
    // negative one is refused.
    if (line == nullptr || station < 0 || !preStations || *preStations < 0) {
        return Reply::json(noVehicle());
    }
    const auto found = nearestQualifying(*line, station, *preStations, parameters.value("Busselfid"), now);
    // No vehicle in range gives the same reply as a bad request, so the client cannot tell the two
    // apart.
    if (!found) {
        return Reply::json(noVehicle());
    }
    const Vehicle &vehicle = city_.vehicles[static_cast<std::size_t>(found->vehicle.vehicle)];
    const std::string &stationName = city_.stations[static_cast<std::size_t>(station)].name;
    return Reply::json(Json{{"BusID", vehicle.id},
                            {"BusName", vehicle.name},
                            {"ExpInfo", ForecastText::reminder(vehicle.name, stationName, found->stationsToGo)}});
}

Reply RealtimeOperations::vehicleState(const QueryParameters &parameters, double now) const {
    const Vehicle *vehicle = city_.findVehicle(parameters.value("Busname"));
    if (vehicle == nullptr) {
        return Reply::json(Json::object());
    }
    const Segment &segment = tracker_.segmentOf(*vehicle);
    const Line &line = city_.lines[static_cast<std::size_t>(vehicle->line)];
    const std::string &from = city_.stations[static_cast<std::size_t>(segment.stations.front())].name;
    // Either of these may be absent: the vehicle may be between trips, or have no further
    // departure. Each text below therefore checks its own value.
    const auto trip = tracker_.currentTrip(*vehicle, now);
    const auto next = tracker_.nextDeparture(*vehicle, now);
    // The zero point only fills the variable when there is no trip; the fields below then send 0
    // without using it.
    const GeoPoint where = trip ? tracker_.position(segment, *trip) : GeoPoint{0, 0};
    // The coordinates are taken from RecordWriter's record, so they have the same form as
    // positions in other replies.
    Json state{{"Busid", vehicle->id},
               {"Longitude", trip ? RecordWriter::position(where)["Longitude"] : Json(0)},
               {"Latitude", trip ? RecordWriter::position(where)["Latitude"] : Json(0)},
               {"BusName", vehicle->name},
               {"Routename", line.name}};
    state["CurrShiftInfo"] = trip ? Json(SimCalendar::clockText(segment.departure(trip->departure)) + " 从" + from +
                                         "开往" + segment.name)
                                  : Json(nullptr);
    state["NextShiftInfo"] = next ? Json(SimCalendar::clockText(*next) + " 从" + from + "发车") : Json(nullptr);
    const int count = segment.departureCount();
    // The slot is the number of the vehicle's first departure of the day. A slot at or past the
    // count has no departure, so the vehicle is shown as off duty.
    if (vehicle->slot < count) {
        // The vehicle takes every fleetSize-th departure from its slot on, and the whole-number
        // division finds the last one within the day. With slot 2, 30 departures and a fleet of 8:
        // (29 - 2) / 8 = 3, so 2 + 3 * 8 = 26; the next, 34, would be too many.
        const int lastTrip = vehicle->slot + (count - 1 - vehicle->slot) / segment.fleetSize * segment.fleetSize;
        // Work ends when the last trip arrives, so its duration is added to its departure.
        state["OnoffworkInfo"] = "上班" + SimCalendar::clockText(segment.departure(vehicle->slot)) + " 下班" +
                                 SimCalendar::clockText(segment.departure(lastTrip) + segment.tripDuration());
    } else {
        state["OnoffworkInfo"] = "今日休息";
    }
    state["Rundirtion"] = trip ? Json("开往" + segment.name) : Json(nullptr);
    return Reply::json(state);
}

Reply RealtimeOperations::vehicleNames(const QueryParameters &parameters) const {
    const std::string typed = parameters.value("BusName");
    Json names = Json::array();
    // Every name contains the empty text, so without this check an empty search would list
    // vehicles at random interest to the rider.
    if (typed.empty()) {
        return Reply::json(names);
    }
    for (const Vehicle &vehicle : city_.vehicles) {
        // The typed text may stand anywhere in the name, and the case of letters matters.
        if (vehicle.name.find(typed) != std::string::npos) {
            names.push_back(Json{{"Cardid", vehicle.name}});
            // Stops at 20 names, in the city's order, so a short text cannot return the whole
            // fleet.
            if (names.size() == 20) {
                break;
            }
        }
    }
    return Reply::json(names);
}

Reply RealtimeOperations::vehiclePhoto(const QueryParameters &parameters, const std::string &baseUrl) const {
    const auto id = parameters.integer("Busid");
    // An id that is missing or not a number is treated like an unknown vehicle.
    const Vehicle *vehicle = id ? city_.findVehicleById(*id) : nullptr;
    if (vehicle == nullptr || !vehicle->hasPhoto) {
        // An unknown vehicle and one without a photo both give an empty string literal, so the
        // reply is always a JSON string.
        return Reply::jsonStringLiteral("");
    }
    return Reply::jsonStringLiteral(baseUrl + "img/bus/" + std::to_string(vehicle->id) + ".png");
}

} // namespace bussim
