#pragma once

#include "clock/SimClock.h"
#include "server/FaultInjector.h"
#include "server/RequestLog.h"
#include "server/SimRouter.h"

#include <memory>
#include <string>

namespace bussim {

// Serves the router over HTTP on one address: logs each request target, waits the
// configured latency, injects the chosen fault, and otherwise sends the router's
// reply at the clock's current simulated time.
class SimServer {
public:
    SimServer(SimRouter &router, const SimClock &clock, FaultInjector &faults, RequestLog *log);
    ~SimServer();
    SimServer(const SimServer &) = delete;
    SimServer &operator=(const SimServer &) = delete;

    // Binds to host:port (0 picks a free port); returns the port, or -1 on failure.
    int bind(const std::string &host, int port);
    // Answers requests until `stop` is called.
    void run();
    bool isRunning() const;
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace bussim
