/*
 * Builds the one city the tests share, on first use, and finds lines, times and JSON for them. The
 * city stays alive until the process ends, so references into it remain valid.
 */
#include "SimTestCity.h"

#include "city/CityGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

const bussim::DemoCity &sharedTestCity() {
    static const bussim::DemoCity city = bussim::CityGenerator({3, {118.78, 32.04}}).generate();
    return city;
}

const bussim::Line &ordinaryTestLine(std::size_t minStations) {
    for (const bussim::Line &line : sharedTestCity().lines) {
        if (line.segments.size() == 2 && line.segments[0].stations.size() >= minStations &&
            line.segments[1].stations.size() >= minStations && line.segments[0].departureCount() > 20) {
            return line;
        }
    }
    throw std::logic_error("the test city has no ordinary line");
}

double lastArrivalOf(const bussim::Line &line) {
    double last = 0;
    for (const bussim::Segment &segment : line.segments) {
        // Directions can end at different times, so the later arrival counts.
        last = std::max(last, segment.lastDeparture + segment.tripDuration());
    }
    return last;
}

bussim::Json parsedBody(const bussim::Reply &reply) {
    // With false, bad input gives a discarded value instead of an exception.
    const bussim::Json parsed = bussim::Json::parse(reply.body, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << reply.body;
    return parsed;
}
