/*
 * Applies view changes whole, with no values in between, and uses the main run loop for the delay
 * and the completion.
 */
#include "ui/Animation.h"

#include "RunLoop.h"

#include <algorithm>

namespace ui {

void Animation::animate(double duration, const Changes& changes, Completion completion) {
  animate(duration, 0, changes, std::move(completion));
}

void Animation::animate(double duration, double delay, const Changes& changes, Completion completion) {
  auto& loop = platform::RunLoop::main();
  // Negative times count as zero. A delay of 0.5 and a duration of 0.3 complete after 0.8.
  const double total = std::max(0.0, delay) + std::max(0.0, duration);
  if (delay > 0) {
    // Delayed animations start from their delay, like the real thing.
    loop.after(delay, [changes] {
      if (changes) changes();
    });
  } else if (changes) {
    changes();
  }
  if (completion) loop.after(total, [completion = std::move(completion)] { completion(true); });
}

}  // namespace ui
