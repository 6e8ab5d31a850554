#pragma once

#include "city/DemoCity.h"
#include "protocol/Reply.h"
#include "protocol/SimJson.h"

#include <string>

// The demo city the simulator tests share (seed 3, default centre), generated once.
const bussim::DemoCity &sharedTestCity();

// A line of the shared city with two directions, at least `minStations` stations per
// direction and a full day of service.
const bussim::Line &ordinaryTestLine(std::size_t minStations = 8);

// Seconds of the day at which the line's last trip of the day arrives.
double lastArrivalOf(const bussim::Line &line);

// The reply body parsed as JSON (a parse failure fails the calling test).
bussim::Json parsedBody(const bussim::Reply &reply);
