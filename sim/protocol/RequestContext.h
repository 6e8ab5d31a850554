#pragma once

#include <string>

namespace bussim {

// The circumstances of one request that a handler may depend on besides its parameters.
struct RequestContext {
    // Simulated seconds since midnight of the first simulated day.
    double now = 8 * 3600.0;
    // "http://HOST:PORT/": the root under which the simulator serves pictures and documents.
    std::string baseUrl = "http://127.0.0.1/";
};

} // namespace bussim
