/*
 * Checks the order and the times at which the run loop runs posted work, delayed calls and timers.
 * The loop stands on a virtual clock, so time moves only when a test calls advance, while runDue
 * handles what is due without moving it. Most tests write names or elapsed seconds into a list
 * from inside the callbacks and compare that list afterwards.
 */
#include "RunLoop.h"
#include "Timer.h"
#include "VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::RunLoop;
using platform::Timer;

class RunLoopTest : public ::testing::Test {
 protected:
  RunLoop loop{std::make_shared<platform::VirtualClock>()};
  std::vector<std::string> events;
  // Has to be declared after the loop, since members are initialised in order and this one reads
  // the loop's clock.
  double start = loop.now();

  double elapsed() const { return loop.now() - start; }
  std::function<void()> note(std::string name) {
    return [this, name] { events.push_back(name); };
  }
};

TEST_F(RunLoopTest, RunsDueWorkInTimeOrderThenPostingOrder) {
  loop.after(2, note("late"));
  loop.after(1, note("early-a"));
  loop.after(1, note("early-b"));
  loop.post(note("posted"));
  loop.advance(5);
  EXPECT_EQ(events, (std::vector<std::string>{"posted", "early-a", "early-b", "late"}));
}

// Work posted from inside a callback goes to the back of the queue: it waits for the callback to
// finish and for "second", yet still runs in the same runDue call.
TEST_F(RunLoopTest, PostedWorkRunsAfterTheCurrentEvent) {
  loop.post([this] {
    events.push_back("first");
    loop.post(note("queued-by-first"));
    events.push_back("first-done");
  });
  loop.post(note("second"));
  loop.runDue();
  EXPECT_EQ(events, (std::vector<std::string>{"first", "first-done", "second", "queued-by-first"}));
}

TEST_F(RunLoopTest, CancelledDelayedCallNeverRuns) {
  const auto id = loop.after(1, note("cancelled"));
  loop.after(1, note("kept"));
  loop.cancelCall(id);
  loop.cancelCall(id);  // twice is harmless
  loop.advance(2);
  EXPECT_EQ(events, (std::vector<std::string>{"kept"}));
}

// The clock stops at the due time of each call on its way, so callbacks see 1.5 and 3 and not the
// final 10.
TEST_F(RunLoopTest, WorkSeesTheClockAtItsOwnTime) {
  std::vector<double> seen;
  loop.after(1.5, [&] { seen.push_back(elapsed()); });
  loop.after(3, [&] { seen.push_back(elapsed()); });
  loop.advance(10);
  EXPECT_EQ(seen, (std::vector<double>{1.5, 3}));
  EXPECT_DOUBLE_EQ(elapsed(), 10);
}

TEST_F(RunLoopTest, RepeatingTimerFiresEveryInterval) {
  std::vector<double> fired;
  auto timer = Timer::scheduled(loop, 5, true, [&](Timer&) { fired.push_back(elapsed()); });
  loop.advance(16);
  EXPECT_EQ(fired, (std::vector<double>{5, 10, 15}));
}

// The firing due at 10 is held back by the pause. Resuming at 26 makes the timer due at once, and
// the interval of 5 then counts from there: 31 and 36, with the clock ending at 37.
TEST_F(RunLoopTest, PausedTimerWaitsAndResumedTimerFiresOnNextPassThenEveryInterval) {
  std::vector<double> fired;
  auto timer = Timer::scheduled(loop, 5, true, [&](Timer&) { fired.push_back(elapsed()); });
  loop.advance(6);  // fired at 5
  timer->pause();
  loop.advance(20);  // now 26: nothing while paused
  EXPECT_EQ(fired, (std::vector<double>{5}));
  timer->resume();
  loop.runDue();  // the next pass
  loop.advance(11);
  EXPECT_EQ(fired, (std::vector<double>{5, 26, 31, 36}));
}

// The timer fires at 1 and 2 before it is stopped at 2.5. Neither resume nor a new fire date
// brings it back.
TEST_F(RunLoopTest, StoppedTimerNeverFiresAgainEvenWhenResumed) {
  int count = 0;
  auto timer = Timer::scheduled(loop, 1, true, [&](Timer&) { ++count; });
  loop.advance(2.5);
  timer->invalidate();
  timer->resume();
  timer->setFireDate(loop.now());
  loop.advance(5);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(timer->isValid());
}

TEST_F(RunLoopTest, TimerStoppedFromItsOwnBodyAndAbsentTimersAreHarmless) {
  int count = 0;
  // The callback receives the timer itself, so it can stop it during the third firing without
  // needing the outer variable.
  auto timer = Timer::scheduled(loop, 1, true, [&](Timer& self) {
    if (++count == 3) self.invalidate();
  });
  loop.advance(10);
  EXPECT_EQ(count, 3);

  // The static forms accept an empty pointer, so an owner may call them without checking whether
  // it has a timer.
  std::shared_ptr<Timer> none;
  Timer::pause(none);
  Timer::resume(none);
  Timer::invalidate(none);
}

TEST_F(RunLoopTest, OneShotTimerFiresOnceAtItsFireDate) {
  std::vector<double> fired;
  auto timer = Timer::scheduled(loop, 2, false, [&](Timer&) { fired.push_back(elapsed()); });
  // The new fire date replaces the first one: the timer fires at 3 and not at 2, and is no longer
  // valid afterwards.
  timer->setFireDate(loop.now() + 3);
  loop.advance(10);
  EXPECT_EQ(fired, (std::vector<double>{3}));
  EXPECT_FALSE(timer->isValid());
}

TEST_F(RunLoopTest, TimerReleasedByItsOwnerKeepsRunningUntilStopped) {
  // Declared outside the block because the callback holds it by reference and runs after the block
  // has ended.
  int count = 0;
  {
    auto timer = Timer::scheduled(loop, 1, true, [&](Timer&) { ++count; });
  }
  loop.advance(3);
  EXPECT_EQ(count, 3);  // the loop holds a scheduled timer, as a run loop does
}

}  // namespace
