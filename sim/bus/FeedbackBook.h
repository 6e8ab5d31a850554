#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace bussim {

struct FeedbackEntry {
    std::string uniqueCode;
    std::string content;
    std::string type;
    double submittedAt = 0;
};

// The riders' feedback sent to the simulator during a run, newest first. Shared by
// the request threads, so every access takes the lock. Holds at most `kCapacity`
// entries (the oldest go first), so a client that keeps sending cannot exhaust memory.
class FeedbackBook {
public:
    static constexpr std::size_t kCapacity = 10000;
    // The operator answers every message this many simulated seconds after it arrives.
    static constexpr double kAnswerDelay = 600;
    static constexpr const char *kAnswer = "感谢您的反馈，我们已将您的意见转交相关部门处理。";

    void submit(FeedbackEntry entry);
    std::vector<FeedbackEntry> byDevice(const std::string &uniqueCode) const;
    std::vector<FeedbackEntry> all() const;

private:
    mutable std::mutex mutex_;
    std::deque<FeedbackEntry> entries_;
};

} // namespace bussim
