#pragma once

#include "protocol/SimJson.h"
#include "routing/TransitNetwork.h"
#include "routing/TransitRouter.h"

namespace bussim {

// Writes a journey as the map kit's transit plan: its steps (0 bus, 1 subway,
// 2 walking) with the line {title, uid, stops}, distance, instruction, entrance and
// exit {title, location} and course, then the plan's distance, duration {days, hours,
// minutes}, starting and terminal points. A ride's entrance and exit carry the
// stations' names as the bus service spells them, and its uid the direction's map line
// id, so the live buses of its boarding station can be asked for.
class TransitPlanWriter {
public:
    explicit TransitPlanWriter(const TransitNetwork &network) : network_(network) {}

    Json plan(const Journey &journey, const GeoPoint &from, const GeoPoint &to) const;

private:
    Json walkStep(const JourneyLeg &leg, const GeoPoint &from, const GeoPoint &to) const;
    Json rideStep(const JourneyLeg &leg) const;
    Json endOf(int stop, const GeoPoint &point, const char *title) const;

    const TransitNetwork &network_;
};

} // namespace bussim
