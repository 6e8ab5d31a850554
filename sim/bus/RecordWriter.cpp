/*
 * Turns stations, segments, approaching vehicles and news items into JSON, either as Json values
 * or streamed into a JsonWriter that the caller has already positioned. The streaming methods
 * nest: a segment writes its stops through lineStation, and stationRoute leaves its object open
 * while realtimeBuses fills in the vehicles it gets from the tracker. Nothing is kept between
 * calls, so live records depend on the city, the tracker and the `now` passed in. Station indexes
 * and orders are not range-checked here, so callers must pass valid ones.
 */
#include "bus/RecordWriter.h"

#include "bus/ForecastText.h"
#include "clock/SimCalendar.h"

#include <cmath>
#include <cstdio>

namespace bussim {
namespace {

// Keeps six decimals, about a tenth of a metre, so 118.78000049 goes out as 118.78.
double rounded(double degrees) {
    return std::round(degrees * 1e6) / 1e6;
}

std::string shiftText(int first, int last) {
    return "首班" + SimCalendar::clockText(first) + " 末班" + SimCalendar::clockText(last);
}

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// expanded again. `from` must not be empty: an empty string matches at every position and the loop
// would not end.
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

std::string RecordWriter::hundredThousandths(double degrees) {
    // Rounds instead of truncating, because a product such as 118.78 * 100000 may land just below
    // the whole number and lose a unit; the result is "11878000".
    return std::to_string(std::llround(degrees * 100000.0));
}

std::string RecordWriter::decimalText(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", degrees);
    return text;
}

void RecordWriter::position(JsonWriter &out, const GeoPoint &point) {
    out.beginObject().field("Longitude", rounded(point.longitude)).field("Latitude", rounded(point.latitude)).endObject();
}

void RecordWriter::lineStation(JsonWriter &out, int index) const {
    const Station &s = station(index);
    out.beginObject().field("StationID", s.id).field("StationName", s.name).key("StationPostion");
    position(out, s.position);
    out.endObject();
}

// Unlike lineStation, this puts the coordinates at the top level and as whole-number text, so the
// two station shapes are not interchangeable.
Json RecordWriter::stationRecord(int index) const {
    const Station &s = station(index);
    return Json{{"StationID", s.id},
                {"StationName", s.name},
                {"StationMemo", s.memo},
                {"Longitude", hundredThousandths(s.position.longitude)},
                {"Latitude", hundredThousandths(s.position.latitude)}};
}

void RecordWriter::segment(JsonWriter &out, const Segment &segment) const {
    out.beginObject().field("SegmentID", segment.id).field("SegmentName", segment.name).field("Baidumapid", segment.mapId);
    // Whole fares go out as whole numbers ("2", not "2.0"), as the service writes them.
    if (segment.fare == std::floor(segment.fare)) {
        out.field("RoutePrice", static_cast<long long>(segment.fare));
    } else {
        out.field("RoutePrice", segment.fare);
    }
    out.field("FirtLastShiftInfo", shiftText(segment.firstDeparture, segment.lastDeparture)).key("StationList").beginArray();
    for (int index : segment.stations) {
        lineStation(out, index);
    }
    out.endArray().endObject();
}

void RecordWriter::stationRoute(JsonWriter &out, const Line &line, const Segment &segment, int order, double now) const {
    const Station &s = station(segment.stations[static_cast<std::size_t>(order)]);
    // Arrivals count seconds from the trip's start, so adding one to the segment's first and last
    // departures gives the times at this station. The cast drops fractions: with a first departure
    // at 21600 and an arrival of 754.6, the first bus is shown for second 22354.
    const int offset = static_cast<int>(segment.arrivals[static_cast<std::size_t>(order)]);
    out.beginObject()
        .field("RouteID", std::to_string(line.id))
        .field("RouteName", line.name)
        .field("StationID", s.id)
        .field("StationName", s.name)
        .field("EndStaInfo", "开往 " + segment.name)
        .field("FirtLastShiftInfo", shiftText(segment.firstDeparture + offset, segment.lastDeparture + offset))
        .key("FirtLastShiftInfo2");
    // The key is already written, so a value has to follow in both cases; a line without extra
    // shift info gets an explicit null.
    if (line.extraShiftInfo) {
        out.value(*line.extraShiftInfo);
    } else {
        out.value(nullptr);
    }
    out.key("RealtimeInfoList");
    realtimeBuses(out, segment, order, now);
    out.endObject();
}

void RecordWriter::realtimeBuses(JsonWriter &out, const Segment &segment, int order, double now) const {
    const std::string &stationId = station(segment.stations[static_cast<std::size_t>(order)]).id;
    out.beginArray();
    int written = 0;
    for (const Approach &approach : tracker_.approaching(segment, order, now)) {
        // The tracker sorts by time to arrival, so stopping here keeps the two nearest vehicles.
        // With none coming, the array stays empty.
        if (written++ == 2) {
            break;
        }
        const VehicleOnRoute &trip = approach.vehicle;
        const Vehicle &vehicle = city_.vehicles[static_cast<std::size_t>(trip.vehicle)];
        // lastStation is a position within the segment, not a city index, so it has to go through
        // segment.stations first.
        const int lastReached = segment.stations[static_cast<std::size_t>(trip.lastStation)];
        // RunTime counts from the end of the dwell, not from the arrival: with an arrival at 300
        // and a dwell of 20, an elapsed time of 350 gives 30. A vehicle still at a station reports
        // 0.
        const double leftAt = segment.arrivals[static_cast<std::size_t>(trip.lastStation)] + Segment::kDwell;
        out.beginObject()
            .field("ArriveStaName", station(lastReached).name)
            .field("ForeCastInfo1", ForecastText::stations(approach.stationsToGo))
            .field("BusName", vehicle.name)
            .field("ForeCastInfo2", ForecastText::minutes(approach.stationsToGo, approach.secondsToArrival))
            .field("BusID", vehicle.id)
            .field("StationID", stationId)
            .field("RunTime", trip.atStation ? 0 : static_cast<int>(trip.elapsed - leftAt))
            .field("SpaceNum", approach.stationsToGo)
            .endObject();
    }
    out.endArray();
}

// Stored items carry a {BASE} placeholder in both bodies, which is filled in for each call, so the
// item itself does not depend on the address it is served from.
Json RecordWriter::news(const NewsItem &item, const std::string &baseUrl) {
    return Json{{"ID", item.id},
                {"Title", item.title},
                {"Content", replaceAll(item.content, "{BASE}", baseUrl)},
                {"ContentHtml", replaceAll(item.contentHtml, "{BASE}", baseUrl)},
                {"RealeaseTime", item.releaseTime}};
}

} // namespace bussim
