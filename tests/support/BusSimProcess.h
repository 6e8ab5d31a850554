#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

// Runs the built bus-sim as a child process on a free loopback port for the length of
// a test. The binary is BUSRIDER_BINARY_DIR (environment first, then the build's own
// definition) + "/sim/bus-sim". The child is stopped when the object goes.
class BusSimProcess {
public:
    // Starts bus-sim with "--port 0", a request log in a temporary file when
    // `withRequestLog` is set, and `extraArguments`. Throws std::runtime_error when the
    // simulator does not report its port.
    explicit BusSimProcess(std::vector<std::string> extraArguments = {}, bool withRequestLog = true);
    ~BusSimProcess();
    BusSimProcess(const BusSimProcess &) = delete;
    BusSimProcess &operator=(const BusSimProcess &) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/": the value for both service roots of the configuration
    // (the ad service lives under baseUrl() + "ad/").
    std::string baseUrl() const;
    // The request targets logged so far, one per request, as they arrived.
    std::vector<std::string> requestLogLines() const;
    // How many of them hold this text.
    std::size_t requestsContaining(const std::string &part) const;

    static std::string binaryPath();

    // Stops the simulator before the object goes (the application then finds no server).
    void stop();

private:
    void start(const std::vector<std::string> &arguments);
    int readPort();

    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
    std::string logPath_;
};
