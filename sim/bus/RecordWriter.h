#pragma once

#include "bus/VehicleTracker.h"
#include "city/DemoCity.h"
#include "protocol/JsonWriter.h"
#include "protocol/SimJson.h"

#include <string>

namespace bussim {

// Writes the city's records in the service's shapes and key spellings
// ("StationPostion", "FirtLastShiftInfo", "RealeaseTime", ...).
class RecordWriter {
public:
    RecordWriter(const DemoCity &city, const VehicleTracker &tracker) : city_(city), tracker_(tracker) {}

    // {Longitude, Latitude} as numbers in decimal degrees.
    static Json position(const GeoPoint &point);
    // A coordinate as the station search writes it: a whole number of 1/100000 degree, as text.
    static std::string hundredThousandths(double degrees);
    // A coordinate as decimal text, as the ad service writes it.
    static std::string decimalText(double degrees);

    Json stationRecord(int station) const;

    // The records the riders' phones ask for every few seconds, written where `out` stands.
    static void position(JsonWriter &out, const GeoPoint &point);
    void lineStation(JsonWriter &out, int station) const;
    void segment(JsonWriter &out, const Segment &segment) const;
    // The line at one of its stations with the next vehicles coming there.
    void stationRoute(JsonWriter &out, const Line &line, const Segment &segment, int order, double now) const;
    void realtimeBuses(JsonWriter &out, const Segment &segment, int order, double now) const;
    static Json news(const NewsItem &item, const std::string &baseUrl);

    const Station &station(int index) const { return city_.stations[static_cast<std::size_t>(index)]; }

private:
    const DemoCity &city_;
    const VehicleTracker &tracker_;
};

} // namespace bussim
