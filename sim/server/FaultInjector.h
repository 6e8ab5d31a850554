#pragma once

#include "protocol/Reply.h"

#include <cstdint>
#include <mutex>
#include <random>
#include <string>

namespace bussim {

// How often each fault strikes (each a share of all requests, 0 to 1) and the delay
// added to every reply.
struct FaultRates {
    int latencyMs = 0;
    double fail = 0;       // connection closed without a reply
    double garbage = 0;    // a body that is not JSON
    double status500 = 0;  // HTTP 500 with an HTML error page
    double truncate = 0;   // full length announced, half the body sent, connection closed
};

enum class Fault { None, Drop, Garbage, ServerError, Truncate };

// Decides, request by request, which fault to inject. The draws come from their own
// seeded generator, so a run with the same seed and the same requests fails the same way.
class FaultInjector {
public:
    FaultInjector(FaultRates rates, std::uint32_t seed) : rates_(rates), engine_(seed ^ 0x5eedfa17u) {}

    Fault next();
    int latencyMs() const { return rates_.latencyMs; }

    static Reply garbage();
    static Reply serverError();

private:
    FaultRates rates_;
    std::mutex mutex_;
    std::mt19937 engine_;
};

} // namespace bussim
