/*
 * Checks the router's journeys against figures worked out again from the network: vehicle times,
 * walking distances, limits and the order each policy gives. Four tests read one batch of sample
 * trips, which is routed at 08:00 on first use and then kept, and the walking and no-service tests
 * put their own queries to the same shared service. The checks inside the journey loops have
 * nothing to test for a trip without journeys, so they mean something only because the first test
 * demands enough trips and enough found journeys.
 */
#include "SimTestCity.h"
#include "map/TransitService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

using namespace bussim;

namespace {

// Times of day are seconds from midnight, so 08:00 is 28800.
constexpr int kEight = 8 * 3600;

// The service is built on the first call and lives until the program ends, so references into its
// network, such as those from routeOf, stay valid across tests.
const TransitService &service() {
    static const TransitService shared(sharedTestCity());
    return shared;
}

struct Trip {
    GeoPoint from;
    GeoPoint to;
    std::vector<Journey> journeys;
};

// Journeys at 08:00 between pairs of bus stations spread over the city, a little off
// each station so that the walks are real.
const std::vector<Trip> &sampleTrips() {
    static const std::vector<Trip> trips = [] {
        std::vector<Trip> made;
        const std::vector<Station> &stations = sharedTestCity().stations;
        for (std::size_t i = 0; i < 40; ++i) {
            // The multipliers spread the pairs over the station list and give the same pairs in
            // each run: i = 0 pairs stations 0 and 200, i = 1 pairs 37 and 291, each taken modulo
            // the station count.
            const GeoPoint from = stations[(i * 37) % stations.size()].position;
            const GeoPoint to = stations[(i * 91 + 200) % stations.size()].position;
            const GeoPoint start{from.longitude + 0.0011, from.latitude - 0.0007};
            // Pairs under 1500 m apart are dropped, so fewer than 40 trips may remain; the first
            // test requires at least 20.
            if (TransitNetwork::walkingMetres(start, to) < 1500) {
                continue;
            }
            made.push_back(Trip{start, to, service().router().journeys(start, to, kEight)});
        }
        return made;
    }();
    return trips;
}

const TransitNetwork::Route &routeOf(const JourneyLeg &leg) {
    // The route is used as an index, so call this for ride legs only; both callers check the leg's
    // kind first.
    return service().network().routes()[static_cast<std::size_t>(leg.route)];
}

TEST(TransitRouterTest, MostTripsAcrossTheCityFindJourneys) {
    const auto &trips = sampleTrips();
    ASSERT_GE(trips.size(), 20u);
    const auto found = std::count_if(trips.begin(), trips.end(), [](const Trip &trip) { return !trip.journeys.empty(); });
    // Nine trips in ten must find a journey, compared in whole numbers: with 40 trips, 36 found
    // gives 360 >= 360 and passes, while 35 gives 350 and fails.
    EXPECT_GE(found * 10, static_cast<long>(trips.size()) * 9);
}

TEST(TransitRouterTest, EveryRideKeepsToTheTimetableAndIsReachedInTime) {
    for (const Trip &trip : sampleTrips()) {
        for (const Journey &journey : trip.journeys) {
            ASSERT_FALSE(journey.legs.empty());
            // A stop of -1 marks the trip's own start or destination rather than a stop of the
            // network.
            EXPECT_EQ(journey.legs.front().fromStop, -1);
            EXPECT_EQ(journey.legs.back().toStop, -1);
            EXPECT_EQ(journey.legs.back().endTime, journey.arrival);
            int rides = 0;
            // The earliest time the rider can board the next vehicle. A ride sets it to the ride's
            // end plus the change time, a walk to the walk's end alone.
            int readyAt = journey.departure;
            const JourneyLeg *before = nullptr;
            for (const JourneyLeg &leg : journey.legs) {
                if (before != nullptr) {
                    EXPECT_EQ(leg.fromStop, before->toStop) << "legs join up";
                }
                if (leg.kind == JourneyLeg::Kind::Ride) {
                    ++rides;
                    const TransitNetwork::Route &route = routeOf(leg);
                    const Segment &segment = *route.segment;
                    ASSERT_GE(leg.trip, 0);
                    ASSERT_LT(leg.trip, segment.departureCount());
                    // The ride must leave the vehicle at a later position along the route than it
                    // boards, which rules out empty and backward rides.
                    ASSERT_LT(leg.boardPosition, leg.alightPosition);
                    EXPECT_EQ(route.stops[static_cast<std::size_t>(leg.boardPosition)], leg.fromStop);
                    EXPECT_EQ(route.stops[static_cast<std::size_t>(leg.alightPosition)], leg.toStop);
                    // Stop times are offsets from the departure of the run: a run leaving at 28800
                    // with an offset of 300 arrives at 29100. The ride starts kDwell after that,
                    // but ends at the bare arrival time of its last stop, with no dwell added.
                    const double vehicleArrives = segment.departure(leg.trip) + segment.arrivals[static_cast<std::size_t>(leg.boardPosition)];
                    EXPECT_DOUBLE_EQ(leg.startTime, vehicleArrives + Segment::kDwell) << "boards as the vehicle leaves";
                    EXPECT_LE(readyAt, leg.startTime) << "the rider is at the stop before the vehicle leaves it";
                    EXPECT_DOUBLE_EQ(leg.endTime, segment.departure(leg.trip) + segment.arrivals[static_cast<std::size_t>(leg.alightPosition)]);
                    readyAt = leg.endTime + TransitNetwork::kChangeSeconds;
                } else {
                    // A walk may begin later than the leg before it ended, but not earlier; a
                    // first walk is held to the journey's departure instead.
                    EXPECT_GE(leg.startTime, before == nullptr ? journey.departure : before->endTime);
                    readyAt = leg.endTime;
                }
                before = &leg;
            }
            EXPECT_EQ(rides, journey.rides);
            EXPECT_TRUE(rides >= 1 || journey.legs.size() == 1) << "a journey without rides is one walk";
        }
    }
}

TEST(TransitRouterTest, WalksStayWithinTheLimitsAndAlongTheStreets) {
    const auto &stops = service().network().stops();
    for (const Trip &trip : sampleTrips()) {
        for (const Journey &journey : trip.journeys) {
            double walked = 0;
            for (std::size_t i = 0; i < journey.legs.size(); ++i) {
                const JourneyLeg &leg = journey.legs[i];
                if (leg.kind != JourneyLeg::Kind::Walk) {
                    continue;
                }
                // Negative stops have no entry in the stop list, so the trip's own points take
                // their place.
                const GeoPoint start = leg.fromStop < 0 ? trip.from : stops[static_cast<std::size_t>(leg.fromStop)].position;
                const GeoPoint end = leg.toStop < 0 ? trip.to : stops[static_cast<std::size_t>(leg.toStop)].position;
                EXPECT_NEAR(leg.metres, TransitNetwork::walkingMetres(start, end), 0.01);
                const bool atAnEnd = i == 0 || i + 1 == journey.legs.size();
                // First and last legs have the end-walk limit, walks between rides the transfer
                // limit. A journey without rides is exempt, since its single walk covers the whole
                // distance.
                if (journey.rides > 0) {
                    EXPECT_LE(leg.metres, atAnEnd ? TransitRouter::kLongestEndWalk : TransitNetwork::kLongestTransferWalk);
                }
                // The leg may last longer than the walk needs, but not shorter.
                EXPECT_GE(leg.endTime - leg.startTime, TransitNetwork::walkingSeconds(leg.metres));
                walked += leg.metres;
            }
            EXPECT_NEAR(walked, journey.walkingMetres, 0.01);
        }
    }
}

TEST(TransitRouterTest, JourneysAreParetoOptimalAndEveryPolicyKeepsTheEarliestFirstOrLater) {
    for (const Trip &trip : sampleTrips()) {
        const auto &all = trip.journeys;
        for (const Journey &a : all) {
            for (const Journey &b : all) {
                // One journey dominates another when it is no worse in arrival, rides and walking
                // and better in at least one. Arriving at 30000 with 1 ride and 400 m dominates
                // 30000 with 2 rides and 400 m. A journey compared with itself fails the second
                // half, so the loops need not skip that pair.
                const bool dominates = b.arrival <= a.arrival && b.rides <= a.rides && b.walkingMetres <= a.walkingMetres &&
                                       (b.arrival < a.arrival || b.rides < a.rides || b.walkingMetres < a.walkingMetres);
                EXPECT_FALSE(dominates);
            }
        }
        // The calls to front() and the dereferenced minimum below need at least one journey.
        if (all.empty()) {
            continue;
        }
        // The journey that policy 3 puts first must arrive no later than any journey listed under
        // policies 3, 4 and 5.
        const std::vector<Journey> fastest = TransitService::inPolicyOrder(all, 3);
        for (int policy : {3, 4, 5}) {
            for (const Journey &journey : TransitService::inPolicyOrder(all, policy)) {
                EXPECT_LE(fastest.front().arrival, journey.arrival);
            }
        }
        // Policy 4 must lead with the fewest rides. Only the ride counts are compared, so it does
        // not matter which of several equal journeys comes first.
        EXPECT_EQ(TransitService::inPolicyOrder(all, 4).front().rides,
                  std::min_element(all.begin(), all.end(), [](auto &a, auto &b) { return a.rides < b.rides; })->rides);
    }
}

TEST(TransitRouterTest, TheCityOffersChangesTheSubwayAndPoliciesThatDiffer) {
    bool changes = false;
    bool subway = false;
    bool policiesDiffer = false;
    for (const Trip &trip : sampleTrips()) {
        for (const Journey &journey : trip.journeys) {
            changes = changes || journey.rides >= 2;
            for (const JourneyLeg &leg : journey.legs) {
                // The kind is tested first so that routeOf is not called for a walk.
                subway = subway || (leg.kind == JourneyLeg::Kind::Ride && routeOf(leg).mode == TransitNetwork::Mode::Subway);
            }
        }
        if (trip.journeys.size() >= 2) {
            // Holds the leading journey of each policy by its values; two or more entries mean
            // that at least two policies lead with different journeys. One such trip in the whole
            // sample is enough.
            std::set<std::tuple<int, int, double>> firsts;
            for (int policy : {3, 4, 5}) {
                const Journey first = TransitService::inPolicyOrder(trip.journeys, policy).front();
                firsts.emplace(first.arrival, first.rides, first.walkingMetres);
            }
            policiesDiffer = policiesDiffer || firsts.size() >= 2;
        }
    }
    EXPECT_TRUE(changes);
    EXPECT_TRUE(subway);
    EXPECT_TRUE(policiesDiffer);
}

// From a little off each station to stations a few hundred metres to a few kilometres
// away: near ones where walking wins, far ones where riding does.
TEST(TransitRouterTest, WalkingTheWholeWayIsOfferedUnlessARideArrivesSoonerAndNothingArrivesAfterIt) {
    const std::vector<Station> &stations = sharedTestCity().stations;
    int walksOffered = 0;
    int ridesOffered = 0;
    for (std::size_t i = 0; i < stations.size(); i += 7) {
        const GeoPoint from{stations[i].position.longitude + 0.0004, stations[i].position.latitude - 0.0003};
        // The start of the inner loop shifts with i, so that neighbouring origins meet different
        // destinations: i = 7 begins at station 7, i = 14 at station 3.
        for (std::size_t j = i % 11; j < stations.size(); j += 23) {
            const GeoPoint &to = stations[j].position;
            const double metres = TransitNetwork::walkingMetres(from, to);
            if (metres < TransitService::kTooClose || metres > 6000) {
                continue;
            }
            const std::vector<Journey> journeys = service().router().journeys(from, to, kEight);
            if (journeys.empty()) {
                continue;
            }
            const int walkArrival = kEight + TransitNetwork::walkingSeconds(metres);
            // The largest int stands for no ride at all. It is never below walkArrival, so a walk
            // is then expected in the list.
            int earliestRide = std::numeric_limits<int>::max();
            bool walkOffered = false;
            for (const Journey &journey : journeys) {
                EXPECT_LE(journey.arrival, walkArrival) << "arrives after a walk of " << metres << " m";
                if (journey.rides > 0) {
                    earliestRide = std::min(earliestRide, journey.arrival);
                    continue;
                }
                walkOffered = true;
                ASSERT_EQ(journey.legs.size(), 1u);
                EXPECT_EQ(journey.legs[0].kind, JourneyLeg::Kind::Walk);
                EXPECT_EQ(journey.arrival, walkArrival);
                EXPECT_DOUBLE_EQ(journey.walkingMetres, metres);
            }
            // The walk must be listed exactly when no ride beats it. If it arrives at 30000, a
            // ride at 29999 displaces it, while a ride at 30000 leaves it in.
            EXPECT_EQ(walkOffered, earliestRide >= walkArrival) << metres << " m";
            walksOffered += walkOffered ? 1 : 0;
            ridesOffered += earliestRide < walkArrival ? 1 : 0;
        }
    }
    // Both outcomes must occur at least ten times, or the equality above would be tested from one
    // side only.
    EXPECT_GE(walksOffered, 10);
    EXPECT_GE(ridesOffered, 10);
}

TEST(TransitRouterTest, NoJourneyOnceTheDaysServiceIsOverAndNoneFarOutOfTown) {
    const Trip &trip = sampleTrips().front();
    // At 23:59, or 86340 seconds, the same trip must find nothing.
    EXPECT_TRUE(service().router().journeys(trip.from, trip.to, 23 * 3600 + 59 * 60).empty());
    // A whole degree of longitude, against the 0.0011 that moves a sample start off its station.
    const GeoPoint farAway{trip.to.longitude + 1, trip.to.latitude};
    EXPECT_TRUE(service().router().journeys(trip.from, farAway, kEight).empty());
}

} // namespace
