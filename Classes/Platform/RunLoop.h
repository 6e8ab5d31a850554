#pragma once

#include "Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class EventSource;
class Timer;
class VirtualClock;

// The one main run loop: timers, delayed calls, the main queue and the
// events of outside sources, all run on the calling thread in the order of
// their due time, and among equal times in the order they were scheduled.
class RunLoop {
 public:
  using Task = std::function<void()>;
  using CallId = std::uint64_t;

  explicit RunLoop(std::shared_ptr<Clock> clock);
  ~RunLoop();
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  // The application's main loop. Made on first use with a real clock unless
  // a loop was installed before.
  static RunLoop& main();
  static void setMain(std::shared_ptr<RunLoop> loop);
  // A fresh main loop on a virtual clock, for tests; returns it.
  static RunLoop& installVirtual();

  double now() const { return clock_->now(); }
  Clock& clock() { return *clock_; }
  VirtualClock* virtualClock() const;

  // Main queue: runs after the current event, in posting order.
  void post(Task task);
  // Delayed call; 0 when it can no longer be cancelled.
  CallId after(double seconds, Task task);
  void cancelCall(CallId id);

  // Runs everything that is due now, including work it schedules for now.
  void runDue();
  // Virtual clock only: moves time forward by the given seconds, running
  // everything that falls due on the way at its own time.
  void advance(double seconds);
  // Real clock: runs the loop for the given time, waiting on the sources.
  void runFor(double seconds);
  // Real clock: runs until the predicate holds or the time is up; tells which.
  bool runUntil(const std::function<bool()>& done, double maxSeconds);
  // Runs until stop() is called.
  void run();
  void stop() { stopped_ = true; }

  void addSource(EventSource* source);
  void removeSource(EventSource* source);

  // Seconds until the next due item, or a negative number when none is waiting.
  double secondsUntilNextDue() const;

 private:
  friend class Timer;
  using Key = std::pair<double, std::uint64_t>;
  struct Entry {
    Task task;
    std::shared_ptr<Timer> timer;
    CallId id = 0;
  };

  Key schedule(double due, Entry entry);
  void unschedule(const Key& key);
  bool runOneDueBy(double limit);
  void waitOnSources(double seconds);

  std::shared_ptr<Clock> clock_;
  std::map<Key, Entry> queue_;
  std::map<CallId, Key> calls_;
  std::uint64_t sequence_ = 0;
  CallId nextCallId_ = 1;
  std::vector<EventSource*> sources_;
  bool stopped_ = false;
};

}  // namespace platform
