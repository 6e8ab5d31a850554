#include "server/ConnectionWorkers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace bussim;

namespace {

// Jobs that stay busy until released, as kept-alive connections hold their workers.
class HeldJobs {
public:
    std::function<void()> job() {
        return [this] {
            std::unique_lock lock(mutex_);
            ++running_;
            mostAtOnce_ = std::max(mostAtOnce_, running_);
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
            --running_;
            ++finished_;
            changed_.notify_all();
        };
    }
    // False when `count` jobs were not running at once within a generous wait.
    bool awaitRunning(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return running_ >= count; });
    }
    bool awaitFinished(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return finished_ >= count; });
    }
    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int mostAtOnce() {
        const std::lock_guard lock(mutex_);
        return mostAtOnce_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int running_ = 0;
    int mostAtOnce_ = 0;
    int finished_ = 0;
    bool released_ = false;
};

TEST(ConnectionWorkersTest, EveryHeldJobGetsAWorkerUpToTheLimitAndTheRestRunAfter) {
    struct Case {
        int jobs;
        std::size_t most;
    };
    for (const Case c : {Case{24, 256}, Case{10, 3}}) {
        HeldJobs held;
        ConnectionWorkers workers(c.most);
        for (int i = 0; i < c.jobs; ++i) {
            workers.enqueue(held.job());
        }
        const int atOnce = std::min(c.jobs, static_cast<int>(c.most));
        EXPECT_TRUE(held.awaitRunning(atOnce)) << c.jobs << " jobs, at most " << c.most;
        EXPECT_EQ(workers.workerCount(), static_cast<std::size_t>(atOnce));
        held.release();
        EXPECT_TRUE(held.awaitFinished(c.jobs));
        EXPECT_EQ(held.mostAtOnce(), atOnce);
        workers.shutdown();
    }
}

// False when no worker was waiting for a job within a generous wait. A worker whose
// job has ended is on its way back until it waits again; how long that takes is up to
// the scheduler.
bool awaitIdleWorker(const ConnectionWorkers &workers) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (workers.idleCount() == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(ConnectionWorkersTest, IdleWorkersTakeNewJobsBeforeMoreAreStarted) {
    HeldJobs held;
    held.release();
    ConnectionWorkers workers(256);
    for (int round = 1; round <= 20; ++round) {
        workers.enqueue(held.job());
        ASSERT_TRUE(held.awaitFinished(round));
        ASSERT_TRUE(awaitIdleWorker(workers)) << "round " << round;
    }
    EXPECT_EQ(workers.workerCount(), 1u);
    workers.shutdown();
}

TEST(ConnectionWorkersTest, ShutdownRunsTheJobsStillWaiting) {
    HeldJobs held;
    ConnectionWorkers workers(1);
    for (int i = 0; i < 3; ++i) {
        workers.enqueue(held.job());
    }
    held.release();
    workers.shutdown();
    EXPECT_TRUE(held.awaitFinished(3));
}

} // namespace
