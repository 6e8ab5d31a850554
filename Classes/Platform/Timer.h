#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace platform {

class RunLoop;

// A timer of the run loop: fires at its fire date and, when it repeats,
// every interval after. Pausing moves the fire date to the far future,
// resuming to the far past, so that it fires on the loop's next pass and
// then every interval from that tick. Once invalidated it never fires again.
class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Body = std::function<void(Timer&)>;
  static constexpr double kDistantFuture = std::numeric_limits<double>::max();
  static constexpr double kDistantPast = -std::numeric_limits<double>::max();

  // Schedules a timer on the loop whose first fire is one interval from now.
  static std::shared_ptr<Timer> scheduled(RunLoop& loop, double interval, bool repeats, Body body);

  Timer(RunLoop& loop, double interval, bool repeats, Body body);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void setFireDate(double date);
  double fireDate() const { return fireDate_; }
  double interval() const { return interval_; }
  bool repeats() const { return repeats_; }
  bool isValid() const { return valid_; }
  void invalidate();
  void pause() { setFireDate(kDistantFuture); }
  void resume() { setFireDate(kDistantPast); }

  // The same for a timer that may not exist: nothing happens then.
  static void pause(const std::shared_ptr<Timer>& timer);
  static void resume(const std::shared_ptr<Timer>& timer);
  static void invalidate(const std::shared_ptr<Timer>& timer);

 private:
  friend class RunLoop;
  void fire();
  void arm();

  RunLoop& loop_;
  double interval_;
  bool repeats_;
  Body body_;
  double fireDate_ = kDistantFuture;
  bool valid_ = true;
  bool armed_ = false;
  std::pair<double, std::uint64_t> key_{};
};

}  // namespace platform
