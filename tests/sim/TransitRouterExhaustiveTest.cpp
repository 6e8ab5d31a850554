// The router against an exhaustive search on small grid cities: every journey its
// rules allow is built one by one, and the router must offer exactly the ones that no
// other beats on arrival, rides and walking, one of each, under the same limits.
#include "GridTestCity.h"
#include "routing/TransitRouter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <tuple>
#include <vector>

using namespace bussim;

namespace {

// Walks are whole blocks of the grid; these are equal up to rounding.
constexpr double kSameWalk = 1;

struct Outcome {
    int arrival = 0;
    int rides = 0;
    double walk = 0;

    bool beats(const Outcome &other) const {
        const bool asGood = arrival <= other.arrival && rides <= other.rides && walk <= other.walk + kSameWalk;
        const bool better = arrival < other.arrival || rides < other.rides || walk < other.walk - kSameWalk;
        return asGood && better;
    }
    bool sameAs(const Outcome &other) const {
        return arrival == other.arrival && rides == other.rides && std::abs(walk - other.walk) <= kSameWalk;
    }
};

std::ostream &operator<<(std::ostream &out, const Outcome &outcome) {
    return out << "{arrives " << outcome.arrival << ", " << outcome.rides << " rides, walks " << outcome.walk << "}";
}

// Every journey with at most `kMostRides` rides: a walk of at most `kLongestEndWalk`
// to the first stop, each ride on the first trip that leaves once the rider is there,
// between two rides a change at the stop or along one footpath (a change takes
// `kChangeSeconds`), and a walk of at most `kLongestEndWalk` from the last stop.
class ExhaustiveSearch {
public:
    ExhaustiveSearch(const TransitNetwork &network, const GeoPoint &to) : network_(network), to_(to) {}

    std::vector<Outcome> journeys(const GeoPoint &from, int departure) {
        found_.clear();
        visits_.assign(network_.stops().size(), {});
        for (std::size_t stop = 0; stop < network_.stops().size(); ++stop) {
            const double metres = TransitNetwork::walkingMetres(from, network_.stops()[stop].position);
            if (metres <= TransitRouter::kLongestEndWalk) {
                board(static_cast<int>(stop), departure + TransitNetwork::walkingSeconds(metres), 0, metres);
            }
        }
        return found_;
    }

private:
    void board(int stop, int ready, int rides, double walk) {
        if (rides == TransitRouter::kMostRides) {
            return;
        }
        // Having been at this stop as early, with no more rides and no more walking,
        // leads to every journey this visit could, at least as well.
        std::vector<Outcome> &visits = visits_[static_cast<std::size_t>(stop)];
        const Outcome visit{ready, rides, walk};
        if (std::any_of(visits.begin(), visits.end(), [&](const Outcome &before) {
                return before.arrival <= ready && before.rides <= rides && before.walk <= walk;
            })) {
            return;
        }
        visits.push_back(visit);
        for (const auto &[routeIndex, position] : network_.stops()[static_cast<std::size_t>(stop)].routes) {
            const TransitNetwork::Route &route = network_.routes()[static_cast<std::size_t>(routeIndex)];
            const auto trip = TransitNetwork::firstTripLeaving(route, position, ready);
            if (!trip) {
                continue;
            }
            for (std::size_t exit = static_cast<std::size_t>(position) + 1; exit < route.stops.size(); ++exit) {
                alight(route.stops[exit], TransitNetwork::arrives(route, *trip, static_cast<int>(exit)), rides + 1, walk);
            }
        }
    }

    void alight(int stop, int arrival, int rides, double walk) {
        const double egress = TransitNetwork::walkingMetres(network_.stops()[static_cast<std::size_t>(stop)].position, to_);
        if (egress <= TransitRouter::kLongestEndWalk) {
            found_.push_back(Outcome{arrival + TransitNetwork::walkingSeconds(egress), rides, walk + egress});
        }
        board(stop, arrival + TransitNetwork::kChangeSeconds, rides, walk);
        for (const auto &[next, metres] : network_.stops()[static_cast<std::size_t>(stop)].footpaths) {
            board(next, arrival + TransitNetwork::walkingSeconds(metres) + TransitNetwork::kChangeSeconds, rides,
                  walk + metres);
        }
    }

    const TransitNetwork &network_;
    GeoPoint to_;
    std::vector<Outcome> found_;
    // Per stop: when the rider was ready there, after how many rides and how much walking.
    std::vector<std::vector<Outcome>> visits_;
};

// What the router should offer out of every possible journey: those no other beats
// (walking the whole way among them, as a journey of no rides), one of each, that
// arrive at most `kLongestDelay` after the earliest and no later than the walk; the
// walk itself when no ride arrives before it. Nothing when no ride joins the ends.
std::vector<Outcome> offered(std::vector<Outcome> rides, const Outcome &walk) {
    if (rides.empty()) {
        return {};
    }
    const int earliestRide = std::min_element(rides.begin(), rides.end(), [](auto &a, auto &b) {
                                 return a.arrival < b.arrival;
                             })->arrival;
    std::vector<Outcome> all = std::move(rides);
    all.push_back(walk);
    std::vector<Outcome> best;
    for (const Outcome &candidate : all) {
        const bool beaten = std::any_of(all.begin(), all.end(), [&](const Outcome &o) { return o.beats(candidate); });
        const bool twin = std::any_of(best.begin(), best.end(), [&](const Outcome &o) { return o.sameAs(candidate); });
        if (!beaten && !twin) {
            best.push_back(candidate);
        }
    }
    const int earliest = std::min(earliestRide, walk.arrival);
    std::erase_if(best, [&](const Outcome &o) {
        return o.arrival > earliest + TransitRouter::kLongestDelay || o.arrival > walk.arrival ||
               (o.rides == 0 && walk.arrival > earliestRide);
    });
    return best;
}

std::vector<Outcome> sorted(std::vector<Outcome> outcomes) {
    std::sort(outcomes.begin(), outcomes.end(),
              [](const Outcome &a, const Outcome &b) { return std::tie(a.arrival, a.rides) < std::tie(b.arrival, b.rides); });
    return outcomes;
}

std::string listed(const std::vector<Outcome> &outcomes) {
    std::ostringstream text;
    for (const Outcome &outcome : outcomes) {
        text << "\n  " << outcome;
    }
    return text.str();
}

// A grid city of random lines: each runs between nearby crossings, some faster than a
// walker and some slower, at its own headway.
class RandomGridCity {
public:
    static constexpr int kSize = 8;

    explicit RandomGridCity(unsigned seed) : random_(seed) {
        for (int line = 0; line < 7; ++line) {
            std::vector<GridTestCity::Crossing> crossings{{pick(kSize), pick(kSize)}};
            std::vector<int> runs;
            const int stops = 5 + pick(5);
            // Most lines ride faster than a walker (about 60 s a block against 209 s on
            // foot); one in four is slower.
            const int secondsPerBlock = line % 4 == 3 ? 150 + pick(150) : 20 + pick(80);
            while (static_cast<int>(crossings.size()) < stops) {
                const auto [east, north] = crossings.back();
                const GridTestCity::Crossing next{std::clamp(east + pick(5) - 2, 0, kSize - 1),
                                                  std::clamp(north + pick(5) - 2, 0, kSize - 1)};
                const int blocks = std::abs(next.first - east) + std::abs(next.second - north);
                if (blocks == 0) {
                    continue;
                }
                crossings.push_back(next);
                runs.push_back(blocks * secondsPerBlock);
            }
            const int headway = 60 * (4 + pick(12));
            const int first = 8 * 3600 - pick(headway);
            city_.addLine(crossings, runs, first, first + 3 * 3600, headway);
        }
    }

    // A crossing anywhere in the grid or one block beyond its edge.
    GeoPoint anyPoint() { return GridTestCity::at({pick(kSize + 2) - 1, pick(kSize + 2) - 1}); }
    int anyDeparture() { return 8 * 3600 + pick(900); }
    const DemoCity &city() const { return city_.city(); }

private:
    // Taken from the engine's raw numbers, so every platform draws the same cities.
    int pick(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

    std::mt19937 random_;
    GridTestCity city_;
};

Outcome outcomeOf(const Journey &journey) { return Outcome{journey.arrival, journey.rides, journey.walkingMetres}; }

TEST(TransitRouterExhaustiveTest, TheRouterOffersExactlyTheJourneysNoneBeatsOnRandomGridCities) {
    int withChoices = 0;
    int withChanges = 0;
    int walkOffered = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        RandomGridCity random(seed);
        const TransitNetwork network(random.city());
        const TransitRouter router(network);
        for (int query = 0; query < 4; ++query) {
            const GeoPoint from = random.anyPoint();
            const GeoPoint to = random.anyPoint();
            const int departure = random.anyDeparture();
            const double walkMetres = TransitNetwork::walkingMetres(from, to);
            const Outcome walk{departure + TransitNetwork::walkingSeconds(walkMetres), 0, walkMetres};
            const std::vector<Outcome> expected =
                sorted(offered(ExhaustiveSearch(network, to).journeys(from, departure), walk));
            std::vector<Outcome> answer;
            for (const Journey &journey : router.journeys(from, to, departure)) {
                answer.push_back(outcomeOf(journey));
            }
            answer = sorted(answer);
            const bool same = std::equal(answer.begin(), answer.end(), expected.begin(), expected.end(),
                                         [](const Outcome &a, const Outcome &b) { return a.sameAs(b); });
            EXPECT_TRUE(same) << "seed " << seed << ", query " << query << "\nrouter:" << listed(answer)
                              << "\nexhaustive:" << listed(expected);
            withChoices += expected.size() >= 2 ? 1 : 0;
            withChanges += std::any_of(expected.begin(), expected.end(), [](auto &o) { return o.rides >= 2; }) ? 1 : 0;
            walkOffered += std::any_of(expected.begin(), expected.end(), [](auto &o) { return o.rides == 0; }) ? 1 : 0;
        }
    }
    // The cities are varied enough to matter: trade-offs, changes and walks all occur.
    EXPECT_GE(withChoices, 20);
    EXPECT_GE(withChanges, 10);
    EXPECT_GE(walkOffered, 10);
}

} // namespace
