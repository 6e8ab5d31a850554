/*
 * Checks which faults a FaultInjector hands out for given rates and seeds, and that its ready-made
 * faulty replies are really faulty. Only draw counts and the order of draws are tested, without a
 * server.
 */
#include "server/FaultInjector.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

using namespace bussim;

namespace {

// Only drawn faults get a key, so comparing with a one-entry map also proves that no other fault
// occurred.
std::map<Fault, int> draw(FaultRates rates, std::uint32_t seed, int count) {
    FaultInjector injector(rates, seed);
    std::map<Fault, int> seen;
    for (int i = 0; i < count; ++i) {
        ++seen[injector.next()];
    }
    return seen;
}

} // namespace

TEST(FaultInjector, InjectsEachFaultAtItsRate) {
    EXPECT_EQ(draw(FaultRates{}, 1, 1000), (std::map<Fault, int>{{Fault::None, 1000}}));
    // A rate of 1 makes its fault certain, which also ties each position in the initialiser to its
    // fault.
    const std::pair<FaultRates, Fault> certain[] = {{FaultRates{0, 1, 0, 0, 0}, Fault::Drop},
                                                    {FaultRates{0, 0, 1, 0, 0}, Fault::Garbage},
                                                    {FaultRates{0, 0, 0, 1, 0}, Fault::ServerError},
                                                    {FaultRates{0, 0, 0, 0, 1}, Fault::Truncate}};
    for (const auto &[rates, fault] : certain) {
        EXPECT_EQ(draw(rates, 1, 200), (std::map<Fault, int>{{fault, 200}}));
    }
    // Four rates of 0.2 leave 0.2 for no fault, so each outcome is expected 0.2 * 5000 = 1000
    // times.
    const auto mixed = draw(FaultRates{0, 0.2, 0.2, 0.2, 0.2}, 5, 5000);
    for (Fault fault : {Fault::None, Fault::Drop, Fault::Garbage, Fault::ServerError, Fault::Truncate}) {
        EXPECT_NEAR(mixed.at(fault), 1000, 150);
    }
}

TEST(FaultInjector, TheSameSeedFailsTheSameRequests) {
    const FaultRates rates{0, 0.3, 0.1, 0.1, 0.1};
    FaultInjector first(rates, 9), second(rates, 9);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(first.next(), second.next());
    }
}

TEST(FaultInjector, FaultyBodiesAreWhatTheirNamesSay) {
    EXPECT_TRUE(nlohmann::json::parse(FaultInjector::garbage().body, nullptr, false).is_discarded());
    EXPECT_EQ(FaultInjector::serverError().status, 500);
    EXPECT_TRUE(nlohmann::json::parse(FaultInjector::serverError().body, nullptr, false).is_discarded());
}
