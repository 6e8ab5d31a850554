/*
 * Searches for journeys in rounds, one ride per round, and then picks the ones worth offering.
 * Access walks fill round 0; each later round boards vehicles from the labels of the round before,
 * records where riders can get off, finishes journeys at the end point and walks on to nearby
 * stops. Labels are only ever appended and name their parent by index, so a finished arrival can
 * be traced back into legs after the search. The final filter compares the arrivals with each
 * other and with walking the whole way.
 */
#include "routing/TransitRouter.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace bussim {
namespace {

using Kind = JourneyLeg::Kind;

// A way of being at a stop: how it got there and what it cost so far.
struct Label {
    enum class How { Access, Ride, Transfer };

    How how = How::Access;
    int stop = 0;
    int arrival = 0;
    // When the rider can board a vehicle here: a change after a ride takes time.
    int ready = 0;
    // Metres walked since the start, over all legs; `metres` below is this leg alone.
    double walk = 0;
    // Index into the search's labels; -1 for an access walk, where tracing back ends.
    int parent = -1;
    int route = -1;
    int trip = -1;
    int boardPosition = -1;
    int alightPosition = -1;
    double metres = 0;
};

// A trip that could be ridden along a route in the current round, with the label it
// was boarded from.
struct Boarding {
    int trip = 0;
    double walk = 0;
    int label = 0;
    int position = 0;
};

// A journey that has reached the end point: `label` is its last ride, while `arrival` and `walk`
// already include the closing walk of `egress` metres.
struct Arrival {
    int label = 0;
    int rides = 0;
    int arrival = 0;
    double walk = 0;
    double egress = 0;
};

class Search {
public:
    Search(const TransitNetwork &network, const GeoPoint &from, const GeoPoint &to, int departure)
        : network_(network), from_(from), to_(to), departure_(departure),
          stopCount_(network.stops().size()), best_(stopCount_), egress_(stopCount_, -1) {}

    std::vector<Arrival> run() {
        bags_.emplace_back(stopCount_);
        const std::vector<TransitNetwork::Stop> &stops = network_.stops();
        for (std::size_t s = 0; s < stopCount_; ++s) {
            const double toStop = TransitNetwork::walkingMetres(from_, stops[s].position);
            if (toStop <= TransitRouter::kLongestEndWalk) {
                Label access;
                access.stop = static_cast<int>(s);
                access.arrival = departure_ + TransitNetwork::walkingSeconds(toStop);
                access.ready = access.arrival;
                access.walk = toStop;
                access.metres = toStop;
                insert(0, access);
            }
            const double fromStop = TransitNetwork::walkingMetres(stops[s].position, to_);
            if (fromStop <= TransitRouter::kLongestEndWalk) {
                egress_[s] = fromStop;
            }
        }
        for (int round = 1; round <= TransitRouter::kMostRides && !marked_.empty(); ++round) {
            bags_.emplace_back(stopCount_);
            // Takes the stops marked in the last round and leaves the list empty for this one to
            // fill.
            const std::vector<int> reached = std::exchange(marked_, {});
            rideRoutes(round, reached);
            // A copy, because `walkOn` marks more stops while going through it. A stop may occur
            // twice; the second pass adds nothing, since its labels and arrivals are beaten by
            // those of the first.
            const std::vector<int> alighted = marked_;
            finishAt(round, alighted);
            walkOn(round, alighted);
            std::sort(marked_.begin(), marked_.end());
            marked_.erase(std::unique(marked_.begin(), marked_.end()), marked_.end());
        }
        return arrivals_;
    }

    const std::vector<Label> &labels() const { return labels_; }

private:
    // With the slack, being ready at 100 after 350 metres dominates being ready at 120 after 200
    // metres, as 350 <= 400. Equal pairs dominate each other, so whichever came first stays.
    static bool dominates(int readyA, double walkA, int readyB, double walkB) {
        return readyA <= readyB && walkA <= walkB + TransitRouter::kWalkSlack;
    }

    // Whether `a` can go on in every way `b` can: a ride may walk on, to another stop or
    // to the end point, while a walk is followed by a ride, so a ride is never beaten
    // by a walk that reached its stop sooner.
    static bool goesOnAsFar(const Label &a, const Label &b) {
        return b.how != Label::How::Ride || a.how == Label::How::Ride;
    }

    static bool beats(const Label &a, const Label &b) {
        return dominates(a.ready, a.walk, b.ready, b.walk) && goesOnAsFar(a, b);
    }

    // Files a label under its round and stop, unless a finished journey or a label known at that
    // stop makes it useless. Only a filed label marks the stop for the next round.
    bool insert(int round, const Label &label) {
        // The emptiness test comes first: before any arrival the earliest one is the largest int,
        // and adding the delay would overflow.
        if (!arrivals_.empty() && label.arrival > earliestArrival_ + TransitRouter::kLongestDelay) {
            return false;
        }
        // Going on only adds time, walking and rides, so a label that is already no better than a
        // finished journey, within the slack, is not worth following.
        for (const Arrival &done : arrivals_) {
            if (dominates(done.arrival, done.walk, label.arrival, label.walk)) {
                return false;
            }
        }
        std::vector<int> &best = best_[static_cast<std::size_t>(label.stop)];
        // Compares with the labels of all rounds so far, so an extra ride that gains nothing at
        // this stop is dropped here.
        for (int other : best) {
            const Label &known = labels_[static_cast<std::size_t>(other)];
            if (beats(known, label)) {
                return false;
            }
        }
        const int index = static_cast<int>(labels_.size());
        labels_.push_back(label);
        std::vector<int> &bag = bags_[static_cast<std::size_t>(round)][static_cast<std::size_t>(label.stop)];
        // Beaten labels leave the bag, so nothing boards from them in the next round, but they
        // stay in `labels_`, where parents and arrivals refer to them by index.
        std::erase_if(bag, [&](int other) { return beats(label, labels_[static_cast<std::size_t>(other)]); });
        bag.push_back(index);
        best.push_back(index);
        marked_.push_back(label.stop);
        return true;
    }

    void rideRoutes(int round, const std::vector<int> &reached) {
        // The earliest position at which each route may be boarded this round.
        std::vector<std::pair<int, int>> firstPositions;
        for (int stop : reached) {
            for (const auto &[route, position] : network_.stops()[static_cast<std::size_t>(stop)].routes) {
                firstPositions.emplace_back(route, position);
            }
        }
        std::sort(firstPositions.begin(), firstPositions.end());
        for (std::size_t i = 0; i < firstPositions.size(); ++i) {
            // After sorting, a route's first entry has its lowest position; one scan from there
            // also covers the later stops.
            if (i == 0 || firstPositions[i].first != firstPositions[i - 1].first) {
                rideRoute(round, firstPositions[i].first, firstPositions[i].second);
            }
        }
    }

    // Rides one route from its first reached stop to its end, carrying along the trips boarded on
    // the way. It boards from labels of the round before and files into this one, so each label it
    // adds is exactly one ride further.
    void rideRoute(int round, int routeIndex, int firstPosition) {
        const TransitNetwork::Route &route = network_.routes()[static_cast<std::size_t>(routeIndex)];
        const auto &previous = bags_[static_cast<std::size_t>(round - 1)];
        std::vector<Boarding> riding;
        const int last = static_cast<int>(route.stops.size()) - 1;
        for (int position = firstPosition; position <= last; ++position) {
            const int stop = route.stops[static_cast<std::size_t>(position)];
            // Getting off is handled before boarding, so no trip is left at the position where it
            // was boarded.
            for (const Boarding &boarding : riding) {
                Label ride;
                ride.how = Label::How::Ride;
                ride.stop = stop;
                ride.arrival = TransitNetwork::arrives(route, boarding.trip, position);
                // The change time delays only the next boarding, not the arrival, from which a
                // walk can start at once.
                ride.ready = ride.arrival + TransitNetwork::kChangeSeconds;
                ride.walk = boarding.walk;
                ride.parent = boarding.label;
                ride.route = routeIndex;
                ride.trip = boarding.trip;
                ride.boardPosition = boarding.position;
                ride.alightPosition = position;
                insert(round, ride);
            }
            if (position == last) {
                break;
            }
            for (int labelIndex : previous[static_cast<std::size_t>(stop)]) {
                const Label &label = labels_[static_cast<std::size_t>(labelIndex)];
                const auto trip = TransitNetwork::firstTripLeaving(route, position, label.ready);
                if (trip) {
                    board(riding, Boarding{*trip, label.walk, labelIndex, position});
                }
            }
        }
    }

    // Keeps the trips worth staying on. A lower trip number means an earlier vehicle, so it stands
    // in for the ready time: trip 3 after 400 metres beats trip 4 after 250, as 400 <= 450.
    static void board(std::vector<Boarding> &riding, const Boarding &boarding) {
        for (const Boarding &other : riding) {
            if (dominates(other.trip, other.walk, boarding.trip, boarding.walk)) {
                return;
            }
        }
        std::erase_if(riding, [&](const Boarding &other) {
            return dominates(boarding.trip, boarding.walk, other.trip, other.walk);
        });
        riding.push_back(boarding);
    }

    // Adds the closing walk to each ride that ended within reach of the end point. Transfer labels
    // are skipped, so a closing walk directly follows a ride.
    void finishAt(int round, const std::vector<int> &alighted) {
        for (int stop : alighted) {
            const double egress = egress_[static_cast<std::size_t>(stop)];
            if (egress < 0) {
                continue;
            }
            for (int labelIndex : bags_[static_cast<std::size_t>(round)][static_cast<std::size_t>(stop)]) {
                const Label &label = labels_[static_cast<std::size_t>(labelIndex)];
                if (label.how != Label::How::Ride) {
                    continue;
                }
                const Arrival done{labelIndex, round, label.arrival + TransitNetwork::walkingSeconds(egress),
                                   label.walk + egress, egress};
                // Only the newcomer is tested; older arrivals that it beats stay in the list and
                // are sorted out in `journeys`.
                const bool beaten = std::any_of(arrivals_.begin(), arrivals_.end(), [&](const Arrival &other) {
                    return dominates(other.arrival, other.walk, done.arrival, done.walk);
                });
                if (!beaten) {
                    arrivals_.push_back(done);
                    earliestArrival_ = std::min(earliestArrival_, done.arrival);
                }
            }
        }
    }

    void walkOn(int round, const std::vector<int> &alighted) {
        for (int stop : alighted) {
            // A copy: walking on adds labels to other stops' bags of this round.
            const std::vector<int> here = bags_[static_cast<std::size_t>(round)][static_cast<std::size_t>(stop)];
            for (int labelIndex : here) {
                // Copied as well, because `insert` appends to `labels_` and may move its elements.
                const Label label = labels_[static_cast<std::size_t>(labelIndex)];
                // Walks are not chained, which keeps each change within the longest transfer walk.
                if (label.how != Label::How::Ride) {
                    continue;
                }
                for (const auto &[next, metres] : network_.stops()[static_cast<std::size_t>(stop)].footpaths) {
                    Label walk;
                    walk.how = Label::How::Transfer;
                    walk.stop = next;
                    // Here the change time is part of the arrival: a ride ending at 30000 and a
                    // walk of 300 metres give 30000 + 250 + 60 = 30310.
                    walk.arrival = label.arrival + TransitNetwork::walkingSeconds(metres) + TransitNetwork::kChangeSeconds;
                    walk.ready = walk.arrival;
                    walk.walk = label.walk + metres;
                    walk.parent = labelIndex;
                    walk.metres = metres;
                    insert(round, walk);
                }
            }
        }
    }

    const TransitNetwork &network_;
    GeoPoint from_;
    GeoPoint to_;
    int departure_;
    std::size_t stopCount_;
    std::vector<Label> labels_;
    // Indexed by round, then by stop.
    std::vector<std::vector<std::vector<int>>> bags_;
    // By stop, over all rounds. Nothing is taken out, so a label dropped from its bag still beats
    // newcomers.
    std::vector<std::vector<int>> best_;
    std::vector<double> egress_;
    std::vector<int> marked_;
    std::vector<Arrival> arrivals_;
    int earliestArrival_ = std::numeric_limits<int>::max();
};

// Builds the legs backwards, from the closing walk through the parents to the access walk, and
// reverses them at the end.
Journey journeyOf(const Search &search, const Arrival &arrival, int departure, const TransitNetwork &network) {
    Journey journey;
    journey.departure = departure;
    journey.arrival = arrival.arrival;
    journey.rides = arrival.rides;
    journey.walkingMetres = arrival.walk;
    const Label &end = search.labels()[static_cast<std::size_t>(arrival.label)];
    journey.legs.push_back(JourneyLeg{Kind::Walk, end.stop, -1, -1, -1, -1, -1, end.arrival, arrival.arrival, arrival.egress});
    for (int index = arrival.label; index >= 0;) {
        const Label &label = search.labels()[static_cast<std::size_t>(index)];
        const int before = label.parent >= 0 ? search.labels()[static_cast<std::size_t>(label.parent)].stop : -1;
        switch (label.how) {
        case Label::How::Access:
            journey.legs.push_back(JourneyLeg{Kind::Walk, -1, label.stop, -1, -1, -1, -1, departure, label.arrival, label.metres});
            break;
        case Label::How::Transfer:
            // Takes off the change and walking time that `walkOn` added, which gives back the
            // moment the ride before ended.
            journey.legs.push_back(JourneyLeg{Kind::Walk, before, label.stop, -1, -1, -1, -1,
                                              label.arrival - TransitNetwork::kChangeSeconds -
                                                  TransitNetwork::walkingSeconds(label.metres),
                                              label.arrival, label.metres});
            break;
        case Label::How::Ride: {
            const TransitNetwork::Route &route = network.routes()[static_cast<std::size_t>(label.route)];
            journey.legs.push_back(JourneyLeg{Kind::Ride, before, label.stop, label.route, label.trip, label.boardPosition,
                                              label.alightPosition,
                                              TransitNetwork::departs(route, label.trip, label.boardPosition),
                                              label.arrival, 0});
            break;
        }
        }
        index = label.parent;
    }
    std::reverse(journey.legs.begin(), journey.legs.end());
    return journey;
}

Journey walkingAllTheWay(const GeoPoint &from, const GeoPoint &to, int departure) {
    const double metres = TransitNetwork::walkingMetres(from, to);
    const int arrival = departure + TransitNetwork::walkingSeconds(metres);
    Journey journey{{}, departure, arrival, 0, metres};
    journey.legs.push_back(JourneyLeg{Kind::Walk, -1, -1, -1, -1, -1, -1, departure, arrival, metres});
    return journey;
}

} // namespace

std::vector<Journey> TransitRouter::journeys(const GeoPoint &from, const GeoPoint &to, int departure) const {
    Search search(network_, from, to, departure);
    std::vector<Arrival> arrivals = search.run();
    if (arrivals.empty()) {
        return {};
    }
    // Fewer rides first, so that of equal journeys the simpler one stays.
    std::sort(arrivals.begin(), arrivals.end(), [](const Arrival &a, const Arrival &b) {
        return std::tie(a.arrival, a.rides, a.walk) < std::tie(b.arrival, b.rides, b.walk);
    });
    // Walking the whole way is the journey of no rides: no ride that arrives after it
    // is offered, nor one that arrives with it and walks as far.
    std::vector<Journey> found{walkingAllTheWay(from, to, departure)};
    const int walkArrival = found.front().arrival;
    // In that order a journey is kept unless one kept before it is as good on all
    // three counts, which also drops the later of two equal ones.
    for (const Arrival &arrival : arrivals) {
        if (arrival.arrival > walkArrival) {
            break;
        }
        const bool beaten = std::any_of(found.begin(), found.end(), [&](const Journey &kept) {
            return kept.arrival <= arrival.arrival && kept.rides <= arrival.rides &&
                   kept.walkingMetres <= arrival.walk + kWalkSlack;
        });
        // The delay is measured from the earliest ride, not from the walk.
        if (beaten || arrival.arrival > arrivals.front().arrival + kLongestDelay) {
            continue;
        }
        found.push_back(journeyOf(search, arrival, departure, network_));
    }
    // The walk is offered when no ride arrives before it.
    if (walkArrival > arrivals.front().arrival) {
        // The earliest ride was kept if it arrives before the walk, so the list does not become
        // empty.
        found.erase(found.begin());
    }
    return found;
}

} // namespace bussim
