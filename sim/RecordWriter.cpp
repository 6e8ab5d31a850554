/*
 * Turns the city's stations, segments, lines and news into the JSON records of the replies.
 * Stations are referred to by index and looked up as each record is written, while live vehicles
 * come from the tracker for a segment, a stop and a time. Coordinates leave in different forms
 * depending on the record, so the helpers for them are not interchangeable.
 */
#include "RecordWriter.h"

#include "ForecastText.h"
#include "SimCalendar.h"

#include <cmath>
#include <cstdio>

namespace bussim {
namespace {

// Keeps six decimals, so 118.79647251 becomes 118.796473.
double rounded(double degrees) {
    return std::round(degrees * 1e6) / 1e6;
}

std::string shiftText(int first, int last) {
    return "首班" + SimCalendar::clockText(first) + " 末班" + SimCalendar::clockText(last);
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not expanded again. The searched text must not be empty, since it would match at every position
// and the loop would not end.
std::string replaceAll(std::string text, const std::string &from, const std::string &to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

Json RecordWriter::position(const GeoPoint &point) {
    return Json{{"Longitude", rounded(point.longitude)}, {"Latitude", rounded(point.latitude)}};
}

// Degrees as a whole number of hundred-thousandths in text form: 118.79647 gives "11879647".
// Rounding rather than truncating keeps floating-point error from lowering the last digit.
std::string RecordWriter::hundredThousandths(double degrees) {
    return std::to_string(std::llround(degrees * 100000.0));
}

// Always writes six decimals, trailing zeros included: 118.7965 gives "118.796500".
std::string RecordWriter::decimalText(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", degrees);
    return text;
}

Json RecordWriter::lineStation(int index) const {
    const Station &s = station(index);
    return Json{{"StationID", s.id}, {"StationName", s.name}, {"StationPostion", position(s.position)}};
}

// Unlike lineStation(), which nests numeric degrees under StationPostion, this record carries its
// coordinates as flat texts in hundred-thousandths.
Json RecordWriter::stationRecord(int index) const {
    const Station &s = station(index);
    return Json{{"StationID", s.id},
                {"StationName", s.name},
                {"StationMemo", s.memo},
                {"Longitude", hundredThousandths(s.position.longitude)},
                {"Latitude", hundredThousandths(s.position.latitude)}};
}

Json RecordWriter::segment(const Segment &segment) const {
    Json stations = Json::array();
    for (int index : segment.stations) {
        stations.push_back(lineStation(index));
    }
    return Json{{"SegmentID", segment.id},
                {"SegmentName", segment.name},
                {"Baidumapid", segment.mapId},
                // Whole fares go out as whole numbers ("2", not "2.0"), as the service writes them.
                {"RoutePrice", segment.fare == std::floor(segment.fare) ? Json(static_cast<long long>(segment.fare))
                                                                       : Json(segment.fare)},
                {"FirtLastShiftInfo", shiftText(segment.firstDeparture, segment.lastDeparture)},
                {"StationList", std::move(stations)}};
}

// The order is a position within the segment, not a station index, and must be valid for both its
// stations and its arrivals.
Json RecordWriter::stationRoute(const Line &line, const Segment &segment, int order, double now) const {
    const Station &s = station(segment.stations[static_cast<std::size_t>(order)]);
    // Seconds from the start of the segment to this stop. Added to both departures, it gives the
    // shift times as seen here: a first departure at 21600 and an offset of 600 give 22200, ten
    // minutes later.
    const int offset = static_cast<int>(segment.arrivals[static_cast<std::size_t>(order)]);
    Json record{{"RouteID", std::to_string(line.id)},
                {"RouteName", line.name},
                {"StationID", s.id},
                {"StationName", s.name},
                {"EndStaInfo", "开往 " + segment.name},
                {"FirtLastShiftInfo", shiftText(segment.firstDeparture + offset, segment.lastDeparture + offset)}};
    // The key is written even when the line has no extra text, with null as its value.
    record["FirtLastShiftInfo2"] = line.extraShiftInfo ? Json(*line.extraShiftInfo) : Json(nullptr);
    record["RealtimeInfoList"] = realtimeBuses(segment, order, now);
    return record;
}

Json RecordWriter::realtimeBuses(const Segment &segment, int order, double now) const {
    Json buses = Json::array();
    const std::string &stationId = station(segment.stations[static_cast<std::size_t>(order)]).id;
    for (const Approach &approach : tracker_.approaching(segment, order, now)) {
        // At most two vehicles are listed, the first two in the order the tracker returns them.
        if (buses.size() == 2) {
            break;
        }
        const VehicleOnRoute &trip = approach.vehicle;
        const Vehicle &vehicle = city_.vehicles[static_cast<std::size_t>(trip.vehicle)];
        const int lastReached = segment.stations[static_cast<std::size_t>(trip.lastStation)];
        // The moment the vehicle left its last stop, on the same clock as trip.elapsed. With an
        // arrival at 300 and a dwell of 20, an elapsed time of 365 gives a RunTime of 45; a
        // vehicle still at the stop reports 0.
        const double leftAt = segment.arrivals[static_cast<std::size_t>(trip.lastStation)] + Segment::kDwell;
        buses.push_back(Json{{"ArriveStaName", station(lastReached).name},
                             {"ForeCastInfo1", ForecastText::stations(approach.stationsToGo)},
                             {"BusName", vehicle.name},
                             {"ForeCastInfo2", ForecastText::minutes(approach.stationsToGo, approach.secondsToArrival)},
                             {"BusID", vehicle.id},
                             {"StationID", stationId},
                             {"RunTime", trip.atStation ? 0 : static_cast<int>(trip.elapsed - leftAt)},
                             {"SpaceNum", approach.stationsToGo}});
    }
    return buses;
}

// Stored texts hold {BASE} where the server's address belongs, and it is filled in per request.
Json RecordWriter::news(const NewsItem &item, const std::string &baseUrl) {
    return Json{{"ID", item.id},
                {"Title", item.title},
                {"Content", replaceAll(item.content, "{BASE}", baseUrl)},
                {"ContentHtml", replaceAll(item.contentHtml, "{BASE}", baseUrl)},
                {"RealeaseTime", item.releaseTime}};
}

} // namespace bussim
