/*
 * Turns one random draw per request into at most one fault, and builds the two faulty replies that
 * have fixed bodies.
 */
#include "server/FaultInjector.h"

namespace bussim {

Fault FaultInjector::next() {
    double draw = 0;
    {
        const std::lock_guard lock(mutex_);
        draw = static_cast<double>(engine_()) / 4294967296.0;
    }
    const std::pair<double, Fault> order[] = {{rates_.fail, Fault::Drop},
                                              {rates_.garbage, Fault::Garbage},
                                              {rates_.status500, Fault::ServerError},
                                              {rates_.truncate, Fault::Truncate}};
    double threshold = 0;
    for (const auto &[rate, fault] : order) {
        // The rates stack up: with fail 0.1 and garbage 0.2, a draw of 0.25 passes the first
        // threshold and gives Garbage.
        threshold += rate;
        if (draw < threshold) {
            return fault;
        }
    }
    return Fault::None;
}

Reply FaultInjector::garbage() {
    // The length must match the literal: 11 + 2 + 15 = 28 bytes.
    return Reply{200, kJsonContentType, std::string("<<garbage>>\x01\x02{\"RouteList\":[{", 28)};
}

Reply FaultInjector::serverError() {
    return Reply{500, "text/html; charset=utf-8",
                 "<html><head><title>Runtime Error</title></head><body><h1>Server Error in '/' Application.</h1>"
                 "</body></html>"};
}

} // namespace bussim
