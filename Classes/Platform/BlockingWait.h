#pragma once

#include <functional>

namespace platform {

// The main thread's wait for a blocking transfer. A transport that waits
// calls slice() about every kSliceSeconds until its transfer ends; slice()
// runs the installed hook. With no hook the wait is a plain wait, as
// tests want; the live window installs one that draws a frame, so that a
// spinner put up for the wait turns while the caller sits in its blocking
// call, and a script run goes on with the commands that only look. The hook
// must not run the loop's work: the caller expects nothing else to happen
// before its call returns.
class BlockingWait {
 public:
  using Hook = std::function<void()>;

  static constexpr double kSliceSeconds = 0.016;

  // Replaces the hook; an empty one removes it.
  static void setHook(Hook hook);
  static const Hook& hook();
  static bool hasHook();
  // Runs the hook once. A wait begun inside the hook (the hook itself
  // waiting on a transfer) does not run it again.
  static void slice();
};

}  // namespace platform
