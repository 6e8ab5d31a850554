// bus-sim: serves the bus-information service, the ad service and their pictures for
// a generated demo city on loopback. See docs/BUS-SIM.md.
#include "bus/FeedbackBook.h"
#include "city/CityGenerator.h"
#include "clock/SimClock.h"
#include "server/FaultInjector.h"
#include "server/OverrideDirectory.h"
#include "server/RequestLog.h"
#include "server/SimOptions.h"
#include "server/SimRouter.h"
#include "server/SimServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {

// SIGINT and SIGTERM stop the server cleanly. The handler only writes a byte to a pipe
// (whichever thread takes the signal); a watcher thread reads it and stops the server.
int stopPipe[2] = {-1, -1};

extern "C" void onStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(stopPipe[1], &byte, 1);
}

void installStopHandler() {
    if (pipe(stopPipe) != 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void stopOnSignal(bussim::SimServer &server) {
    char byte = 0;
    while (read(stopPipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    // A signal may come before the server has started to listen; stopping it then
    // would be lost, so wait until it runs.
    while (!server.isRunning()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    server.stop();
}

int serve(const bussim::SimOptions &options) {
    const bussim::DemoCity city = bussim::CityGenerator({options.seed, options.centre}).generate();
    bussim::FeedbackBook feedback;
    bussim::SimRouter router(city, feedback, bussim::OverrideDirectory(options.overrideDirectory));
    bussim::FaultInjector faults(options.faults, options.seed);
    std::unique_ptr<bussim::RequestLog> log;
    if (!options.requestLog.empty()) {
        log = std::make_unique<bussim::RequestLog>(options.requestLog);
        if (!log->isOpen()) {
            std::cerr << "bus-sim: cannot write the request log " << options.requestLog << "\n";
            return 1;
        }
    }
    const bussim::SimClock clock(options.startSecondsOfDay, options.speed);
    bussim::SimServer server(router, clock, faults, log.get());
    const int port = server.bind("127.0.0.1", options.port);
    if (port < 0) {
        std::cerr << "bus-sim: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << port << std::endl;
    std::thread(stopOnSignal, std::ref(server)).detach();
    server.run();
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    installStopHandler();
    bussim::SimOptions options;
    try {
        options = bussim::SimOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument &error) {
        std::cerr << "bus-sim: " << error.what() << "\n" << bussim::SimOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << bussim::SimOptions::usage();
        return 0;
    }
    return serve(options);
}
