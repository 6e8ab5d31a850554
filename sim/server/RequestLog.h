#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

namespace bussim {

// Writes one line per request, the request target exactly as it arrived, in the
// order the requests came, as they come.
//
// Every request thread logs here, and a write to the file can be held up (by the file
// system, or by the writing thread waiting for a processor), so no request waits for
// another's line, and the log takes no lock. A request that finds the file free
// writes the lines waiting, its own among them, before its reply leaves. One that
// comes while a line is being written leaves its line to that writer; what gathered
// meanwhile goes to the log's own thread, so that no reply waits for other lines.
class RequestLog {
public:
    // Starts the log afresh; `isOpen` tells whether the file could be opened.
    explicit RequestLog(const std::filesystem::path &path);
    // Writes the lines still waiting before it closes the file.
    ~RequestLog();
    RequestLog(const RequestLog &) = delete;
    RequestLog &operator=(const RequestLog &) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // Safe to call from any number of threads at once.
    void write(const std::string &target);

private:
    struct Line {
        std::string text;
        Line *before = nullptr;
    };

    void writeHandedOver();
    // Writes the waiting lines, oldest first, while this thread holds `writing_`.
    void writeWaiting();
    void append(const std::string &bytes) const;

    int descriptor_ = -1;
    std::atomic<Line *> newest_{nullptr};  // the lines waiting, newest first
    std::atomic<bool> writing_{false};     // a thread is writing to the file
    std::atomic<std::uint32_t> handOvers_{0};
    std::atomic<bool> closing_{false};
    std::thread writer_;
};

} // namespace bussim
