/*
 * Runs queued jobs on threads started on demand; one mutex guards the queue, the idle count, the
 * stop flag and the thread list.
 */
#include "server/ConnectionWorkers.h"

namespace bussim {

ConnectionWorkers::~ConnectionWorkers() {
    shutdown();
}

void ConnectionWorkers::enqueue(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // A worker that was woken but has not yet run still counts as idle, hence the comparison
        // with the queue length: one idle and two jobs waiting start another.
        if (!stopping_ && idle_ < jobs_.size() && workers_.size() < most_) {
            workers_.emplace_back([this] { work(); });
        }
    }
    wake_.notify_one();
}

void ConnectionWorkers::shutdown() {
    std::vector<std::thread> workers;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Taken out so that joining holds no lock, which the workers need to finish; a second call
        // finds none to join.
        workers = std::move(workers_);
    }
    wake_.notify_all();
    for (std::thread &worker : workers) {
        worker.join();
    }
}

std::size_t ConnectionWorkers::workerCount() const {
    const std::lock_guard lock(mutex_);
    return workers_.size();
}

std::size_t ConnectionWorkers::idleCount() const {
    const std::lock_guard lock(mutex_);
    return idle_;
}

void ConnectionWorkers::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            // Waking to an empty queue means stopping.
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace bussim
