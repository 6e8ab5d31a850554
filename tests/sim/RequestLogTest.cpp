/*
 * Checks that the request log keeps lines whole and in order, and that a slow write does not hold
 * up other requests. An undisturbed write has its line in the file on return, but a write that
 * finds another one in progress may return first and leave its line to be written afterwards. The
 * tests therefore read the file at once after single writes, and wait for the lines after
 * concurrent ones. ScratchPath gives each test its own file or pipe.
 */
#include "server/RequestLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace bussim;

namespace {

// A path of its own in the temporary folder, removed afterwards.
class ScratchPath {
public:
    // The process id keeps test programs running at the same time apart, and the counter does so
    // for paths within one program.
    ScratchPath() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("request-log-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    }
    ~ScratchPath() {
        // The error_code form does not throw, as a destructor must not, and a path that was never
        // created is no problem.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchPath(const ScratchPath &) = delete;
    ScratchPath &operator=(const ScratchPath &) = delete;

    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> linesOf(const std::filesystem::path &path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Waits, within a generous time, until the file holds `count` lines.
std::vector<std::string> awaitLines(const std::filesystem::path &path, std::size_t count) {
    // Reads the file again every 5 ms. When time runs out it returns what is there, so the caller
    // has to check the count.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::string> lines = linesOf(path);
    while (lines.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        lines = linesOf(path);
    }
    return lines;
}

} // namespace

TEST(RequestLog, EachLineIsInTheFileWhenItsWriteReturns) {
    ScratchPath file;
    // The temporary stream is closed at the end of this statement, so the old line is in the file
    // before the log opens it.
    std::ofstream(file.path()) << "a line of an earlier run\n";
    RequestLog log(file.path());
    ASSERT_TRUE(log.isOpen());
    std::vector<std::string> written;
    for (const std::string target : {"/BusService/Query_ByStationID/?StationID=10001&x=%E5%8C%97",
                                     "/img/bus/3.png", "/base.pvf Range: bytes=1048576-"}) {
        log.write(target);
        written.push_back(target);
        EXPECT_EQ(linesOf(file.path()), written) << "the file is started afresh and holds each line at once";
    }
}

TEST(RequestLog, AFileThatCannotBeOpenedIsReported) {
    RequestLog log(std::filesystem::temp_directory_path() / "no-such-folder-for-request-logs" / "log.txt");
    EXPECT_FALSE(log.isOpen());
    // Writing to a log that is not open must simply return.
    log.write("/BusService/Require_AllRouteData/?TimeStamp=123");
}

// The log is a pipe nobody reads yet, so a line longer than the pipe holds keeps the
// request writing it inside its write, as a file system that holds a write up does.
TEST(RequestLog, ARequestDoesNotWaitWhileAnotherRequestsLineIsHeldUp) {
    ScratchPath fifo;
    ASSERT_EQ(mkfifo(fifo.path().c_str(), 0600), 0);
    // The reading end is opened first and without blocking. A blocking open would wait for a
    // writer, and the log's own open for writing needs a reader to be there.
    const int reader = open(fifo.path().c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    RequestLog log(fifo.path());
    ASSERT_TRUE(log.isOpen());

    // 1048576 bytes, far more than the 65536 a Linux pipe holds by default.
    const std::string heldLine(1 << 20, 'x');
    std::thread held([&] { log.write(heldLine); });
    int queued = 0;
    // Bytes in the pipe show that the held write has begun. Without this wait the second line
    // could be written first and the test would prove nothing.
    while (queued == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(ioctl(reader, FIONREAD, &queued), 0);
    }
    const std::string target = "/BusService/Query_ByRouteID/?RouteID=1001&Segmentid=50001";
    auto other = std::async(std::launch::async, [&] { log.write(target); });
    // The outcome is only kept here and checked after the pipe is drained, because the held thread
    // can finish only once somebody reads.
    const bool returned = other.wait_for(std::chrono::seconds(5)) == std::future_status::ready;

    // Reading the pipe lets the held write finish; the other line follows it.
    const std::string expected = heldLine + "\n" + target + "\n";
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (received.size() < expected.size() && std::chrono::steady_clock::now() < deadline) {
        // Waits at most 100 ms at a time, so the deadline is looked at even when no data comes.
        pollfd readable{reader, POLLIN, 0};
        if (poll(&readable, 1, 100) > 0) {
            char chunk[65536];
            const ssize_t count = read(reader, chunk, sizeof chunk);
            if (count > 0) received.append(chunk, static_cast<std::size_t>(count));
        }
    }
    held.join();
    other.wait();
    close(reader);
    EXPECT_TRUE(returned) << "the second request waited for the first one's line";
    // Compares inside EXPECT_TRUE, so a failure reports the sizes and not a megabyte of text.
    EXPECT_TRUE(received == expected) << "received " << received.size() << " of " << expected.size() << " bytes";
}

TEST(RequestLog, LinesOfRequestsAtOnceAreWholeInTheirOrderAndAllWritten) {
    ScratchPath file;
    RequestLog log(file.path());
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 2000;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&log, thread] {
            for (int i = 0; i < kLinesEach; ++i) {
                // Lengths vary so that a torn line cannot pass for a whole one.
                log.write("/t" + std::to_string(thread) + "/" + std::to_string(i) + std::string(i % 97, '.'));
            }
        });
    }
    // Once the threads are joined no more lines are handed over, though some may still be on their
    // way to the file.
    for (std::thread &thread : threads) thread.join();

    // Lines left to the log's own thread come without any further request.
    const auto lines = awaitLines(file.path(), kThreads * kLinesEach);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLinesEach));
    // Holds the number expected next from each thread. Lines of different threads may mix freely,
    // but those of one thread must count up from 0 without gaps.
    std::vector<int> next(kThreads, 0);
    for (const std::string &line : lines) {
        int thread = -1;
        int i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "/t%d/%d", &thread, &i), 2) << line;
        // Checked before the number is used as an index into next.
        ASSERT_TRUE(thread >= 0 && thread < kThreads) << line;
        ASSERT_EQ(i, next[static_cast<std::size_t>(thread)]) << "out of order: " << line;
        // Builds the line again from its two numbers: thread 3 and i = 98 give /t3/98 and 98 % 97
        // = 1 dot. A cut or joined line differs from this.
        const std::string whole = "/t" + std::to_string(thread) + "/" + std::to_string(i) + std::string(i % 97, '.');
        ASSERT_EQ(line, whole);
        ++next[static_cast<std::size_t>(thread)];
    }
}
