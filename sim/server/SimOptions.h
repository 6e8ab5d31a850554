#pragma once

#include "geo/GeoPoint.h"
#include "server/FaultInjector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bussim {

// The command line of bus-sim.
struct SimOptions {
    int port = 0;
    std::uint32_t seed = 1;
    double speed = 1.0;
    double startSecondsOfDay = 8 * 3600.0;
    GeoPoint centre{118.78, 32.04};
    std::string requestLog;
    std::string overrideDirectory;
    FaultRates faults;
    bool help = false;

    // Reads "--flag VALUE" or "--flag=VALUE" arguments (without the program name);
    // throws std::invalid_argument naming the first bad one.
    static SimOptions parse(const std::vector<std::string> &arguments);
    static std::string usage();
};

} // namespace bussim
