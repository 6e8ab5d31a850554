#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bussim {

// The server's workers. The HTTP library hands each accepted connection to one job,
// and a kept-alive connection holds its worker until it closes, so a fixed number of
// workers would make every client beyond that number wait for another to hang up.
// This pool starts a worker whenever a job finds none idle, up to `most`, and keeps
// the workers it started until shutdown.
class ConnectionWorkers : public httplib::TaskQueue {
public:
    explicit ConnectionWorkers(std::size_t most) : most_(most) {}
    ~ConnectionWorkers() override;
    ConnectionWorkers(const ConnectionWorkers &) = delete;
    ConnectionWorkers &operator=(const ConnectionWorkers &) = delete;

    void enqueue(std::function<void()> job) override;
    // Runs the jobs still waiting, then joins every worker.
    void shutdown() override;

    std::size_t workerCount() const;
    // Workers waiting for a job.
    std::size_t idleCount() const;

private:
    void work();

    const std::size_t most_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace bussim
