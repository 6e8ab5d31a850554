#pragma once

#include "ui/Point.h"

#include <memory>

namespace ui {
class ScrollView;
class View;
class Window;
}  // namespace ui

namespace desktop {

// Turns a pointer (mouse button, wheel) into touches on the key window, in
// window points. A press and a release on the same view is a tap, which
// goes to the view or its nearest ancestor that takes taps; a press that
// moves further than a finger's wobble drags the scroll view under it
// instead, and the wheel scrolls it. A drag tells the scroll view's
// delegate as a finger's drag and flick would.
class TouchInput {
 public:
  // How far a press may move and still be a tap.
  static constexpr double kTapSlop = 6;
  // Points moved per wheel notch.
  static constexpr double kWheelStep = 40;

  void press(ui::Point point);
  void move(ui::Point point);
  void release(ui::Point point);
  // Wheel notches: positive dy moves the content down (towards its top).
  void wheel(ui::Point point, double dx, double dy);

  bool isPressed() const { return pressed_; }
  bool isDragging() const { return static_cast<bool>(dragged_.lock()); }

 private:
  static std::shared_ptr<ui::Window> keyWindow();
  static ui::View* viewAt(ui::Point point);
  static ui::View* tapTarget(ui::View* view);
  static std::shared_ptr<ui::ScrollView> scrollViewAbove(ui::View* view, bool horizontal);
  void beginDrag(ui::Point point);
  void dragTo(ui::Point point);
  void endDrag();
  void setHighlighted(bool highlighted);
  void reset();

  bool pressed_ = false;
  ui::Point start_;
  std::weak_ptr<ui::View> hit_;
  std::weak_ptr<ui::View> target_;
  std::weak_ptr<ui::ScrollView> dragged_;
  ui::Point startOffset_;
};

}  // namespace desktop
