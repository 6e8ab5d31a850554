#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

namespace bussim {

// Writes one line per request, the request target exactly as it arrived, and flushes
// each line at once so that a reader sees it while the simulator runs.
class RequestLog {
public:
    // Starts the log afresh; `isOpen` tells whether the file could be opened.
    explicit RequestLog(const std::filesystem::path &path);
    ~RequestLog();
    RequestLog(const RequestLog &) = delete;
    RequestLog &operator=(const RequestLog &) = delete;

    bool isOpen() const { return file_ != nullptr; }
    void write(const std::string &target);

private:
    std::mutex mutex_;
    std::FILE *file_ = nullptr;
};

} // namespace bussim
