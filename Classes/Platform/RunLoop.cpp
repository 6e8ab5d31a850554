/*
 * Keeps timers and delayed calls in one map ordered by due time and runs them one at a time on the
 * calling thread. Scheduling adds an entry, runDue() takes out those whose time has come, and the
 * run functions alternate between that and waiting. On a real clock waiting means pumping the
 * sources or sleeping; on a virtual clock it means setting the time to the next due item. calls_
 * maps the id of each pending delayed call to its queue key, so the two maps must change together.
 */
#include "RunLoop.h"

#include "EventSource.h"
#include "RealClock.h"
#include "Timer.h"
#include "VirtualClock.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace platform {

namespace {

// An empty slot makes main() create a loop on the real clock, so setMain(nullptr) starts afresh at
// the next use.
std::shared_ptr<RunLoop>& mainLoopSlot() {
  static std::shared_ptr<RunLoop> loop;
  return loop;
}

// How long an idle real loop sleeps at most before it looks again.
constexpr double kIdleSlice = 0.05;

}  // namespace

RunLoop::RunLoop(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

RunLoop::~RunLoop() {
  // A waiting task may hold the last reference to something whose destructor
  // reaches this loop (a player kept until its tone ends cancels its finish
  // call): the entries are taken out first, so that it finds the loop whole
  // and empty, and are destroyed here, before the loop's members.
  auto queue = std::move(queue_);
  queue_.clear();
  calls_.clear();
  for (auto& [key, entry] : queue) {
    // Other owners may keep a timer after the loop is gone, so its flags must no longer say that
    // it is queued.
    if (entry.timer) {
      entry.timer->valid_ = false;
      entry.timer->armed_ = false;
    }
  }
}

RunLoop& RunLoop::main() {
  auto& slot = mainLoopSlot();
  if (!slot) slot = std::make_shared<RunLoop>(std::make_shared<RealClock>());
  return *slot;
}

void RunLoop::setMain(std::shared_ptr<RunLoop> loop) { mainLoopSlot() = std::move(loop); }

RunLoop& RunLoop::installVirtual() {
  setMain(std::make_shared<RunLoop>(std::make_shared<VirtualClock>()));
  return main();
}

VirtualClock* RunLoop::virtualClock() const { return dynamic_cast<VirtualClock*>(clock_.get()); }

RunLoop::Key RunLoop::schedule(double due, Entry entry) {
  // The sequence number keeps keys unique and settles ties: of two items due at 3.0, the one
  // numbered 7 runs before the one numbered 8.
  const Key key{due, sequence_++};
  queue_.emplace(key, std::move(entry));
  return key;
}

void RunLoop::unschedule(const Key& key) { queue_.erase(key); }

void RunLoop::post(Task task) { after(0, std::move(task)); }

RunLoop::CallId RunLoop::after(double seconds, Task task) {
  const CallId id = nextCallId_++;
  Entry entry;
  entry.task = std::move(task);
  entry.id = id;
  calls_[id] = schedule(now() + std::max(0.0, seconds), std::move(entry));
  return id;
}

void RunLoop::cancelCall(CallId id) {
  auto found = calls_.find(id);
  // An id that has already run or been cancelled is ignored.
  if (found == calls_.end()) return;
  queue_.erase(found->second);
  calls_.erase(found);
}

bool RunLoop::runOneDueBy(double limit) {
  if (queue_.empty()) return false;
  auto first = queue_.begin();
  if (first->first.first > limit) return false;
  // The entry leaves the queue before it runs, because its work may schedule, cancel or run the
  // loop again and must not find itself still waiting.
  Entry entry = std::move(first->second);
  queue_.erase(first);
  if (entry.timer) {
    entry.timer->armed_ = false;
    entry.timer->fire();
  } else {
    calls_.erase(entry.id);
    if (entry.task) entry.task();
  }
  return true;
}

void RunLoop::runDue() {
  while (runOneDueBy(now())) {
  }
}

void RunLoop::advance(double seconds) {
  VirtualClock* clock = virtualClock();
  if (!clock) throw std::logic_error("RunLoop::advance needs a virtual clock");
  // From time 10, advance(5) runs an item due at 12 with the clock at 12, leaves one due at 20
  // waiting and ends at 15.
  const double target = now() + std::max(0.0, seconds);
  for (;;) {
    runDue();
    if (queue_.empty()) break;
    const double due = queue_.begin()->first.first;
    if (due > target) break;
    clock->set(due);
  }
  clock->set(target);
  runDue();
}

double RunLoop::secondsUntilNextDue() const {
  if (queue_.empty()) return -1;
  const double due = queue_.begin()->first.first;
  // The queue is sorted, so when its first item lies in the distant future nothing nearer is
  // waiting.
  if (due == Timer::kDistantFuture) return -1;
  return std::max(0.0, due - now());
}

void RunLoop::waitOnSources(double seconds) {
  if (sources_.empty()) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return;
  }
  // One source may wait the whole time; several share it in short slices.
  const double share = sources_.size() == 1 ? seconds : std::min(seconds, 0.005);
  // Iterating over a copy keeps the loop valid if a pump adds or removes a source.
  const auto sources = sources_;
  for (EventSource* source : sources) source->pump(share);
}

void RunLoop::runFor(double seconds) {
  runUntil([] { return false; }, seconds);
}

bool RunLoop::runUntil(const std::function<bool()>& done, double maxSeconds) {
  const double end = now() + maxSeconds;
  stopped_ = false;
  for (;;) {
    if (VirtualClock* clock = virtualClock()) {
      // On a virtual clock waiting means moving to the next due item.
      runDue();
      if (done()) return true;
      const double next = secondsUntilNextDue();
      // Nothing falls due before the end, so the time jumps straight there and the predicate gets
      // a last check.
      if (next < 0 || now() + next > end) {
        clock->set(end);
        runDue();
        return done();
      }
      clock->set(now() + next);
      continue;
    }
    runDue();
    if (done()) return true;
    if (stopped_) return false;
    const double left = end - now();
    if (left <= 0) return false;
    // The shortest bound wins: with 0.3 seconds left and an item due in 0.02, the wait is 0.02
    // rather than the idle slice.
    double wait = std::min(left, kIdleSlice);
    const double next = secondsUntilNextDue();
    if (next >= 0) wait = std::min(wait, next);
    waitOnSources(wait);
  }
}

void RunLoop::run() {
  stopped_ = false;
  while (!stopped_) {
    // The hour is only a bound for one round; the outer loop starts another until stop() has been
    // called.
    runUntil([this] { return stopped_; }, 3600);
  }
}

void RunLoop::addSource(EventSource* source) {
  // Adding a source twice has no effect. The loop does not own its sources, so each must be
  // removed before it is destroyed.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) {
    sources_.push_back(source);
  }
}

void RunLoop::removeSource(EventSource* source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

}  // namespace platform
