/*
 * Keeps the entries in one deque under a lock and hands out copies, so no reader holds a reference
 * into the deque once the lock is released.
 */
#include "bus/FeedbackBook.h"

namespace bussim {

void FeedbackBook::submit(FeedbackEntry entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_front(std::move(entry));
    // One entry is added at a time, so removing one is enough to get back to the capacity.
    if (entries_.size() > kCapacity) {
        entries_.pop_back();
    }
}

std::vector<FeedbackEntry> FeedbackBook::byDevice(const std::string &uniqueCode) const {
    const std::lock_guard lock(mutex_);
    std::vector<FeedbackEntry> found;
    for (const FeedbackEntry &entry : entries_) {
        if (entry.uniqueCode == uniqueCode) {
            found.push_back(entry);
        }
    }
    return found;
}

std::vector<FeedbackEntry> FeedbackBook::all() const {
    const std::lock_guard lock(mutex_);
    return std::vector<FeedbackEntry>(entries_.begin(), entries_.end());
}

} // namespace bussim
