#pragma once

#include "Point.h"
#include "ui/TouchDispatcher.h"

#include <memory>

namespace ui {
class ScrollView;
class View;
class Window;
}  // namespace ui

namespace desktop {

// Turns the window's pointer into touches on the key window, in window
// points. The left button is one finger: its press, moves and release are
// a touch sequence through ui::TouchDispatcher, so taps, drags, long
// presses and scroll views' pans come out as on a phone. The wheel scrolls
// the scroll view under the pointer (telling its delegate as a finger's
// drag and flick would); the wheel with the zoom modifier (ctrl) is a
// pinch around the pointer that lasts while the notches keep coming.
class TouchInput {
 public:
  // Points moved per wheel notch.
  static constexpr double kWheelStep = 40;
  // Scale per zoom notch, upwards spreading the fingers.
  static constexpr double kZoomStep = 1.1;
  // How far apart the pinch's two fingers start, in points.
  static constexpr double kPinchSpread = 200;
  // A pinch ends when no notch came for this long.
  static constexpr double kPinchPause = 0.3;

  TouchInput();
  TouchInput(const TouchInput&) = delete;
  TouchInput& operator=(const TouchInput&) = delete;

  void press(ui::Point point);
  void move(ui::Point point);
  void release(ui::Point point);
  // Wheel notches: positive dy moves the content down (towards its top).
  void wheel(ui::Point point, double dx, double dy);
  // Zoom notches: positive spreads the fingers (zooms in).
  void zoom(ui::Point point, double notches);
  // Ends a pinch under way (the modifier was let go, or another input came).
  void endPinch();

  bool isPressed() const { return pressed_; }
  bool isPinching() const { return pinching_; }

 private:
  static std::shared_ptr<ui::Window> keyWindow();
  static std::shared_ptr<ui::ScrollView> scrollViewAbove(ui::View* view, bool horizontal);
  ui::TouchDispatcher& dispatcherFor(const std::shared_ptr<ui::Window>& window);
  void schedulePinchEnd();

  std::unique_ptr<ui::TouchDispatcher> touches_;
  std::weak_ptr<ui::Window> window_;
  bool pressed_ = false;
  bool pinching_ = false;
  ui::Point pinchCentre_;
  double pinchScale_ = 1;
  // Counts the zoom notches, so that a delayed end knows a later notch came.
  unsigned notches_ = 0;
  // Lets the pinch's delayed end find out that this input is gone.
  std::shared_ptr<TouchInput*> self_;
};

}  // namespace desktop
