/*
 * Appends request targets to a file from many threads without a lock. Each line is pushed onto a
 * linked list, and whichever thread wins `writing_` takes the whole list and writes it in one
 * batch. Lines that arrive during that batch are handed to the background thread by raising
 * `handOvers_`. The destructor stops that thread before it drains the list, and no `write` may
 * still be running by then.
 */
#include "server/RequestLog.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace bussim {

RequestLog::RequestLog(const std::filesystem::path &path)
    : descriptor_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666)) {
    if (descriptor_ >= 0) {
        writer_ = std::thread([this] { writeHandedOver(); });
    }
}

RequestLog::~RequestLog() {
    if (writer_.joinable()) {
        // `closing_` must be set before the count rises, because the woken thread checks it only
        // once per wake-up.
        closing_ = true;
        ++handOvers_;
        handOvers_.notify_one();
        writer_.join();
    }
    if (descriptor_ >= 0) {
        writeWaiting();
        ::close(descriptor_);
    }
}

void RequestLog::write(const std::string &target) {
    if (descriptor_ < 0) {
        return;
    }
    auto *line = new Line{target + '\n'};
    line->before = newest_.load();
    // A failed exchange stores the current head in `line->before`, so the retry needs no reload.
    while (!newest_.compare_exchange_weak(line->before, line)) {
    }
    if (writing_.exchange(true)) {
        return; // the thread writing now takes this line along or hands it on
    }
    writeWaiting();
    // The flag is released before the list is checked again. In the other order, a line pushed in
    // between would have no writer until another request came.
    writing_ = false;
    // Lines that came while this one was written: writing them would hold this reply.
    if (newest_.load() != nullptr) {
        ++handOvers_;
        handOvers_.notify_one();
    }
}

void RequestLog::writeHandedOver() {
    std::uint32_t seen = 0;
    for (;;) {
        // Returns at once if the count already differs from `seen`, so a hand-over made before the
        // wait is not missed.
        handOvers_.wait(seen);
        seen = handOvers_.load();
        if (closing_) {
            return;
        }
        // Whoever holds `writing_` when this thread cannot take it looks again after it.
        while (newest_.load() != nullptr && !writing_.exchange(true)) {
            writeWaiting();
            writing_ = false;
        }
    }
}

void RequestLog::writeWaiting() {
    Line *line = newest_.exchange(nullptr);
    Line *oldest = nullptr;
    // Reverses the list: pushed A, B, C, it arrives as C, B, A and leaves as A, B, C.
    while (line != nullptr) {
        Line *before = line->before;
        line->before = oldest;
        oldest = line;
        line = before;
    }
    std::string bytes;
    while (oldest != nullptr) {
        bytes += oldest->text;
        delete std::exchange(oldest, oldest->before);
    }
    append(bytes);
}

void RequestLog::append(const std::string &bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            if (written < 0 && errno == EINTR) {
                continue;
            }
            // Any error but an interrupted call drops the rest of this batch; the request goes on
            // unaffected.
            return;
        }
        done += static_cast<std::size_t>(written);
    }
}

} // namespace bussim
