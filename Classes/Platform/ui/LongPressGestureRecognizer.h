#pragma once

#include "RunLoop.h"
#include "ui/GestureRecognizer.h"

namespace ui {

// One finger held still for a while: begins while the finger is still
// down (the main run loop tells the time), follows it as it moves, and
// ends when it lifts.
class LongPressGestureRecognizer : public GestureRecognizer {
 public:
  static constexpr double kDefaultMinimumPressDuration = 0.5;
  // How far the finger may move before the press begins.
  static constexpr double kAllowableMovement = 10;

  ~LongPressGestureRecognizer() override;

  double minimumPressDuration() const { return minimumPressDuration_; }
  void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds; }

  std::string className() const override { return "LongPressGestureRecognizer"; }

 protected:
  void touchesBegan(const TouchList& touches) override;
  void touchesMoved(const TouchList& touches) override;
  void touchesEnded(const TouchList& touches) override;
  void touchesCancelled(const TouchList& touches) override;
  void didReset() override;

 private:
  void pressHeldLongEnough();
  void stopWaiting();

  double minimumPressDuration_ = kDefaultMinimumPressDuration;
  Point start_;
  platform::RunLoop::CallId wait_ = 0;
};

}  // namespace ui
