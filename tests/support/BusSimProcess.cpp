/*
 * Runs the simulator as a child whose standard output is a pipe, learns its port from the first
 * line printed there, and ends it again. The constructor builds the arguments, start() forks, and
 * readPort() blocks until the port line is in; stop() then releases the process, the pipe and the
 * log file. Log queries read the file afresh on each call and find no lines once stop() has
 * cleared the path.
 */
#include "BusSimProcess.h"

#include "TestEnvironment.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kStartTimeoutMs = 20000;

std::string makeLogFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bus-sim-requests-XXXXXX").string();
    // mkstemp creates the file and overwrites the X's in place, so the string then holds the real
    // name. Only the name is needed, hence the close.
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
        throw std::runtime_error("cannot create a temporary request log");
    }
    close(descriptor);
    return pattern;
}

} // namespace

std::string BusSimProcess::binaryPath() {
    return buildFolder() + "/sim/bus-sim";
}

BusSimProcess::BusSimProcess(std::vector<std::string> extraArguments, bool withRequestLog) {
    std::vector<std::string> arguments{binaryPath(), "--port", "0"};
    if (withRequestLog) {
        logPath_ = makeLogFile();
        arguments.insert(arguments.end(), {"--request-log", logPath_});
    }
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    start(arguments);
    try {
        port_ = readPort();
    } catch (...) {
        // A destructor does not run for an object whose constructor throws, so the child, pipe and
        // log must be released here.
        stop();
        throw;
    }
}

BusSimProcess::~BusSimProcess() {
    stop();
}

void BusSimProcess::start(const std::vector<std::string> &arguments) {
    int pipeEnds[2];
    // With O_CLOEXEC both pipe ends close in the child at exec. The copy that dup2 puts on
    // standard output lacks the flag and stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create a pipe for bus-sim");
    }
    // Everything the child needs is prepared before fork: it only calls exec.
    std::vector<char *> argv;
    for (const std::string &argument : arguments) {
        // The pointers refer to the strings in arguments, which must stay unchanged until exec.
        argv.push_back(const_cast<char *>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw std::runtime_error("cannot start bus-sim");
    }
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        // Leaves without running the exit handlers or flushing the streams inherited from the
        // parent. The parent sees the pipe end, and readPort() throws.
        _exit(127);
    }
    // While the parent held this end open, read() could not report the end of output after the
    // child's death.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

int BusSimProcess::readPort() {
    const std::string prefix = "listening on 127.0.0.1:";
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (line.find('\n') == std::string::npos) {
        // The time left is worked out again for each piece, so a line arriving in fragments cannot
        // stretch the 20 second limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{output_, POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            throw std::runtime_error("bus-sim did not report its port in time: " + binaryPath());
        }
        char buffer[256];
        const ssize_t count = read(output_, buffer, sizeof buffer);
        if (count <= 0) {
            throw std::runtime_error("bus-sim ended before reporting its port: " + binaryPath());
        }
        line.append(buffer, static_cast<std::size_t>(count));
    }
    line.resize(line.find('\n'));
    if (!line.starts_with(prefix)) {
        throw std::runtime_error("unexpected first line from bus-sim: " + line);
    }
    return std::stoi(line.substr(prefix.size()));
}

// Can be called again, as the destructor does after an explicit stop: each resource is released
// only if still held and then marked as gone.
void BusSimProcess::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        bool ended = false;
        // Allows about two seconds, 200 checks 10 ms apart, before SIGKILL. A successful waitpid
        // also reaps the child, so no zombie is left.
        for (int i = 0; i < 200 && !ended; ++i) {
            ended = waitpid(pid_, &status, WNOHANG) == pid_;
            if (!ended) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        if (!ended) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
    if (!logPath_.empty()) {
        // The error code overload keeps a failed removal from throwing, which matters because the
        // destructor calls this.
        std::error_code ignored;
        std::filesystem::remove(logPath_, ignored);
        logPath_.clear();
    }
}

std::string BusSimProcess::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::size_t BusSimProcess::requestsContaining(const std::string &part) const {
    const auto lines = requestLogLines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&part](const std::string &line) {
        return line.find(part) != std::string::npos;
    }));
}

std::vector<std::string> BusSimProcess::requestLogLines() const {
    std::vector<std::string> lines;
    std::ifstream in(logPath_);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}
