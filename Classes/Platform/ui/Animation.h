#pragma once

#include <functional>

namespace ui {

// View animations. The changes take effect at once (end values), and the
// completion runs on the main run loop once the delay and the duration have
// passed, so that timings can be checked on a virtual clock. A zero
// duration still runs the completion on the loop, never inside the call.
class Animation {
 public:
  using Changes = std::function<void()>;
  using Completion = std::function<void(bool finished)>;

  static void animate(double duration, const Changes& changes, Completion completion = {});
  static void animate(double duration, double delay, const Changes& changes, Completion completion);
};

}  // namespace ui
