#pragma once

#include "city/DemoCity.h"
#include "map/TransitPlanWriter.h"
#include "protocol/QueryParameters.h"
#include "protocol/Reply.h"
#include "routing/TransitNetwork.h"
#include "routing/TransitRouter.h"

#include <vector>

namespace bussim {

// The map kit's transit route search:
//   /map/transit/?city=&fromlat=&fromlon=&tolat=&tolon=&policy=
// plans the journeys from the simulated time of the request on and answers
// {"plans": [...]} in the policy's order (3 earliest arrival, 4 fewest rides, 5 least
// walking; 3 when none is given), {"status": 6} when the two ends lie within
// `kTooClose` metres' walk of each other and {"status": 5} when no journey joins them.
// A missing or invalid parameter is a 400 with a JSON error object.
class TransitService {
public:
    static constexpr double kTooClose = 300;
    static constexpr std::size_t kMostPlans = 5;

    explicit TransitService(const DemoCity &city) : network_(city), router_(network_), writer_(network_) {}

    Reply answer(const QueryParameters &parameters, double now) const;

    // The journeys in the order a policy prefers them, at most `kMostPlans`.
    static std::vector<Journey> inPolicyOrder(std::vector<Journey> journeys, int policy);

    const TransitNetwork &network() const { return network_; }
    const TransitRouter &router() const { return router_; }

private:
    TransitNetwork network_;
    TransitRouter router_;
    TransitPlanWriter writer_;
};

} // namespace bussim
