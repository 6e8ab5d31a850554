/*
 * Checks the rules a generated city must keep: it repeats for a given seed, is large and varied
 * enough, stays near its centre, and has consistent stations, vehicles and timetables. The first
 * tests generate cities from explicit seeds and centres. The later ones read sharedTestCity(), and
 * two of them ask a VehicleTracker built on it where vehicles are at a given second of the day.
 */
#include "SimTestCity.h"
#include "bus/VehicleTracker.h"
#include "city/CityGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

using namespace bussim;

namespace {

// Everything a rider could see of the network, written out in one text.
std::string fingerprint(const DemoCity &city) {
    // Coordinates enter the text with the six decimals std::to_string writes, so smaller
    // differences do not show.
    std::string text;
    for (const Station &station : city.stations) {
        text += station.id + station.name + station.memo + std::to_string(station.position.longitude) +
                std::to_string(station.position.latitude) + "|";
    }
    for (const Line &line : city.lines) {
        text += line.name + (line.circular ? "o" : "-");
        for (const Segment &segment : line.segments) {
            text += std::to_string(segment.id) + segment.name + segment.mapId + std::to_string(segment.headway) +
                    std::to_string(segment.firstDeparture) + std::to_string(segment.lastDeparture);
            for (int station : segment.stations) {
                text += "," + std::to_string(station);
            }
        }
    }
    for (const Vehicle &vehicle : city.vehicles) {
        text += vehicle.name + (vehicle.hasPhoto ? "p" : "");
    }
    for (const NewsItem &item : city.news) {
        text += item.title;
    }
    for (const Ad &ad : city.ads) {
        text += ad.title + ad.tel;
    }
    return text;
}

// The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative there
// and pass the comparison. Empty text counts as ASCII.
bool isAscii(const std::string &text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

TEST(CityGenerator, SameSeedGivesSameCityAndOtherSeedsDiffer) {
    const std::string first = fingerprint(CityGenerator({7, {118.78, 32.04}}).generate());
    EXPECT_EQ(first, fingerprint(CityGenerator({7, {118.78, 32.04}}).generate()));
    EXPECT_NE(first, fingerprint(CityGenerator({8, {118.78, 32.04}}).generate()));
}

TEST(CityGenerator, MeetsTheSizeAndVarietyRules) {
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        const DemoCity city = CityGenerator({seed, {118.78, 32.04}}).generate();
        EXPECT_GE(city.lines.size(), 40u);
        EXPECT_GE(city.stations.size(), 400u);
        // regex_match must cover the whole name, so "A12路" counts as lettered and not as numbered
        // as well.
        const std::regex numbered("[0-9]+路"), lettered("[A-Z][0-9]+路");
        int numberedCount = 0, letteredCount = 0, namedCount = 0, circularCount = 0;
        for (const Line &line : city.lines) {
            numberedCount += std::regex_match(line.name, numbered);
            letteredCount += std::regex_match(line.name, lettered);
            // A named line is one without any digit. The matches here and above are bools, each
            // adding 0 or 1 to its count.
            namedCount += line.name.find_first_of("0123456789") == std::string::npos;
            circularCount += line.circular;
            // A circular line has a single segment, while any other line has two.
            EXPECT_EQ(line.segments.size(), line.circular ? 1u : 2u) << line.name;
        }
        EXPECT_GT(numberedCount, 0);
        EXPECT_GT(letteredCount, 0);
        EXPECT_GT(namedCount, 0);
        EXPECT_GT(circularCount, 0);
        // A station is shared when some stop belongs to another line than its first stop. For a
        // station without stops any_of never calls the inner lambda, so stops[0] is not read.
        const bool shared = std::any_of(city.stations.begin(), city.stations.end(), [](const Station &station) {
            return std::any_of(station.stops.begin(), station.stops.end(),
                               [&station](const StopOnRoute &stop) { return stop.line != station.stops[0].line; });
        });
        EXPECT_TRUE(shared) << "no station is served by two lines";
    }
}

TEST(CityGenerator, StationsHaveChineseNamesAroundTheCentre) {
    const GeoPoint centre{121.47, 31.23};
    const DemoCity city = CityGenerator({5, centre}).generate();
    for (const Station &station : city.stations) {
        EXPECT_FALSE(isAscii(station.name)) << station.name;
        // The limit is in degrees on each axis, so the stations must lie within a box around the
        // centre, not a circle.
        EXPECT_LT(std::abs(station.position.longitude - centre.longitude), 0.1) << station.name;
        EXPECT_LT(std::abs(station.position.latitude - centre.latitude), 0.1) << station.name;
    }
}

TEST(CityGenerator, AStationIdAppearsAtMostOncePerLine) {
    // The line page asks for a station by RouteID and StationID alone, so a StationID
    // must name one place on one direction of a line.
    for (const Line &line : sharedTestCity().lines) {
        // One set covers all segments of the line, so a station that appears in both directions
        // fails just as one repeated within a direction does.
        std::set<int> seen;
        for (const Segment &segment : line.segments) {
            for (int station : segment.stations) {
                EXPECT_TRUE(seen.insert(station).second) << line.name << " station " << station;
            }
        }
    }
}

TEST(CityGenerator, NoVehicleRunsTwoTripsAtOnce) {
    const DemoCity &city = sharedTestCity();
    const VehicleTracker tracker(city);
    // Samples the day from 5:00 until midnight. The step of 977 seconds is not a whole number of
    // minutes, so the samples (18000, 18977, 19954 and so on) fall at shifting offsets within the
    // minute.
    for (double now = 5 * 3600; now < 24 * 3600; now += 977) {
        // Fresh for each moment but shared by all lines, so a vehicle found on two trips is caught
        // even when they are on different lines.
        std::set<int> running;
        for (const Line &line : city.lines) {
            for (const Segment &segment : line.segments) {
                for (const VehicleOnRoute &trip : tracker.onSegment(segment, now)) {
                    EXPECT_TRUE(running.insert(trip.vehicle).second) << "vehicle " << trip.vehicle << " at " << now;
                    const Vehicle &vehicle = city.vehicles[static_cast<std::size_t>(trip.vehicle)];
                    // Compares addresses, not contents: the vehicle's own line and segment indices
                    // must lead to the very segment it was found on. This works because city is a
                    // reference to the city the loops walk.
                    EXPECT_EQ(&city.lines[static_cast<std::size_t>(vehicle.line)].segments[static_cast<std::size_t>(vehicle.segment)],
                              &segment);
                }
            }
        }
    }
}

TEST(CityGenerator, OneLineHasEndedItsServiceByEightWhileTheOthersRun) {
    const DemoCity &city = sharedTestCity();
    const VehicleTracker tracker(city);
    const double eight = 8 * 3600;
    const auto ended = std::count_if(city.lines.begin(), city.lines.end(),
                                     [&](const Line &line) { return tracker.serviceEnded(line, eight); });
    EXPECT_GE(ended, 1);
    // Integer division rounds down: with 42 lines the bound is 10, so at most 9 may have ended.
    EXPECT_LT(ended, static_cast<long>(city.lines.size()) / 4);
    const Line &line = ordinaryTestLine();
    EXPECT_FALSE(tracker.serviceEnded(line, eight));
    const double lastArrival = lastArrivalOf(line);
    // Pins the boundary: service still runs one second before the last arrival and has ended at
    // that exact second.
    EXPECT_FALSE(tracker.serviceEnded(line, lastArrival - 1));
    EXPECT_TRUE(tracker.serviceEnded(line, lastArrival));
}
