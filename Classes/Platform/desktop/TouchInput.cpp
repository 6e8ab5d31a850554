/*
 * Turns button, wheel and zoom input into touches and scroll offsets on the key window. The button
 * drives a one-finger sequence and zoom() a two-finger one through the same dispatcher, so they
 * must not overlap: press() ends a pinch first, and zoom() does nothing while the button is down.
 * wheel() goes past the dispatcher and sets the offset of the scroll view it finds. A pinch gets
 * no release of its own, so each notch schedules a delayed end.
 */
#include "desktop/TouchInput.h"

#include "RunLoop.h"
#include "ui/Application.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

#include <algorithm>
#include <cmath>

namespace desktop {

TouchInput::TouchInput() : self_(std::make_shared<TouchInput*>(this)) {}

std::shared_ptr<ui::Window> TouchInput::keyWindow() { return ui::Application::shared().keyWindow(); }

// A sequence belongs to the window it began on.
ui::TouchDispatcher& TouchInput::dispatcherFor(const std::shared_ptr<ui::Window>& window) {
  if (!touches_ || window_.lock() != window) {
    touches_ = std::make_unique<ui::TouchDispatcher>(window);
    window_ = window;
  }
  return *touches_;
}

std::shared_ptr<ui::ScrollView> TouchInput::scrollViewAbove(ui::View* view, bool horizontal) {
  for (ui::View* v = view; v; v = v->superview()) {
    auto* scroll = dynamic_cast<ui::ScrollView*>(v);
    // A scroll view that cannot move along the asked axis is passed over, so a vertical wheel on a
    // sideways strip reaches the list around it.
    if (scroll && scroll->isEffectivelyInteractive() &&
        (horizontal ? scroll->canScrollHorizontally() : scroll->canScrollVertically())) {
      return std::static_pointer_cast<ui::ScrollView>(scroll->shared_from_this());
    }
  }
  return nullptr;
}

void TouchInput::press(ui::Point point) {
  endPinch();
  auto window = keyWindow();
  if (!window) return;
  pressed_ = dispatcherFor(window).begin({point});
}

void TouchInput::move(ui::Point point) {
  if (pressed_ && touches_) touches_->move({point});
}

void TouchInput::release(ui::Point point) {
  if (!pressed_ || !touches_) return;
  pressed_ = false;
  // end() takes no position, so the last one is delivered as a move first.
  touches_->move({point});
  touches_->end();
}

void TouchInput::wheel(ui::Point point, double dx, double dy) {
  if (pressed_) return;
  endPinch();
  auto window = keyWindow();
  if (!window) return;
  // Hit testing reads frames, so pending layout is done before it.
  window->layoutTree();
  const bool horizontal = std::abs(dx) > std::abs(dy);
  auto scroll = scrollViewAbove(window->hitTest(point), horizontal);
  if (!scroll) return;
  ui::Point offset = scroll->contentOffset();
  if (horizontal) offset.x -= dx * kWheelStep;
  else offset.y -= dy * kWheelStep;
  const ui::Point most = scroll->maximumContentOffset();
  const ui::EdgeInsets inset = scroll->contentInset();
  // With little content the maximum may lie below the negative inset; std::min keeps the lower
  // bound from exceeding the upper, which std::clamp requires. With no inset, one notch up from y
  // 20 gives -20, clamped to 0.
  offset.x = std::clamp(offset.x, std::min(-inset.left, most.x), most.x);
  offset.y = std::clamp(offset.y, std::min(-inset.top, most.y), most.y);
  auto delegate = scroll->scrollDelegate();
  if (delegate) delegate->scrollViewWillBeginDragging(*scroll);
  scroll->setContentOffset(offset);
  if (delegate) delegate->scrollViewDidEndDragging(*scroll, true);
  scroll->dragTo(offset);
}

void TouchInput::zoom(ui::Point point, double notches) {
  if (pressed_ || notches == 0) return;
  auto window = keyWindow();
  if (!window) return;
  auto& touches = dispatcherFor(window);
  if (!pinching_) {
    pinchCentre_ = point;
    pinchScale_ = 1;
    const double half = kPinchSpread / 2;
    pinching_ = touches.begin({{point.x - half, point.y}, {point.x + half, point.y}});
    if (!pinching_) return;
  }
  // Notches multiply, so one up and one down cancel out. Two up give 1.21, which puts the fingers
  // 242 points apart, 121 on each side of the centre kept from the first notch.
  pinchScale_ *= std::pow(kZoomStep, notches);
  const double half = kPinchSpread * pinchScale_ / 2;
  touches.move({{pinchCentre_.x - half, pinchCentre_.y}, {pinchCentre_.x + half, pinchCentre_.y}});
  schedulePinchEnd();
}

void TouchInput::schedulePinchEnd() {
  const unsigned notch = ++notches_;
  std::weak_ptr<TouchInput*> weak = self_;
  platform::RunLoop::main().after(kPinchPause, [weak, notch] {
    auto self = weak.lock();
    // Notches at 0, 0.1 and 0.2 seconds leave three calls; those at 0.3 and 0.4 find a newer count
    // and do nothing, and the one at 0.5 ends the pinch.
    if (self && (*self)->notches_ == notch) (*self)->endPinch();
  });
}

void TouchInput::endPinch() {
  if (!pinching_) return;
  pinching_ = false;
  if (touches_) touches_->end();
}

}  // namespace desktop
