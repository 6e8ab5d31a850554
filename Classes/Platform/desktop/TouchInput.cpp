#include "desktop/TouchInput.h"

#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

bool canMove(const ui::ScrollView& view, bool horizontal) {
  if (!view.isScrollEnabled() || !view.isEffectivelyInteractive()) return false;
  const ui::Size content = view.contentSize();
  const ui::Size frame = view.frame().size;
  if (horizontal) return content.width > frame.width;
  // Vertical lists give way under the finger even when short, as on a phone.
  return content.height > frame.height || view.bounces();
}

// Beyond its ends a bouncing view follows the finger at half the distance;
// one that does not bounce stops there.
double limited(double offset, double lowest, double highest, bool bounces) {
  highest = std::max(lowest, highest);
  if (offset >= lowest && offset <= highest) return offset;
  const double edge = offset < lowest ? lowest : highest;
  return bounces ? edge + (offset - edge) / 2 : edge;
}

ui::Point limitedOffset(const ui::ScrollView& view, ui::Point offset) {
  const ui::Point most = view.maximumContentOffset();
  const ui::EdgeInsets inset = view.contentInset();
  return {limited(offset.x, -inset.left, most.x, view.bounces()),
          limited(offset.y, -inset.top, most.y, view.bounces())};
}

}  // namespace

std::shared_ptr<ui::Window> TouchInput::keyWindow() { return ui::Application::shared().keyWindow(); }

ui::View* TouchInput::viewAt(ui::Point point) {
  auto window = keyWindow();
  if (!window) return nullptr;
  window->layoutTree();
  return window->hitTest(point);
}

ui::View* TouchInput::tapTarget(ui::View* view) {
  for (ui::View* v = view; v; v = v->superview()) {
    if (v->handlesTap() && v->isEffectivelyInteractive()) return v;
  }
  return nullptr;
}

std::shared_ptr<ui::ScrollView> TouchInput::scrollViewAbove(ui::View* view, bool horizontal) {
  for (ui::View* v = view; v; v = v->superview()) {
    auto* scroll = dynamic_cast<ui::ScrollView*>(v);
    if (scroll && canMove(*scroll, horizontal)) {
      return std::static_pointer_cast<ui::ScrollView>(scroll->shared_from_this());
    }
  }
  return nullptr;
}

void TouchInput::press(ui::Point point) {
  reset();
  ui::View* hit = viewAt(point);
  if (!hit) return;
  pressed_ = true;
  start_ = point;
  hit_ = hit->weak_from_this();
  if (ui::View* target = tapTarget(hit)) target_ = target->weak_from_this();
  setHighlighted(true);
}

void TouchInput::move(ui::Point point) {
  if (!pressed_) return;
  if (!isDragging() && std::hypot(point.x - start_.x, point.y - start_.y) > kTapSlop) beginDrag(point);
  if (isDragging()) dragTo(point);
}

void TouchInput::release(ui::Point point) {
  if (!pressed_) return;
  if (isDragging()) {
    dragTo(point);
    endDrag();
  } else if (auto target = target_.lock()) {
    setHighlighted(false);
    // Only a release over the pressed view makes a tap.
    if (tapTarget(viewAt(point)) == target.get()) target->performTap();
  }
  reset();
}

void TouchInput::wheel(ui::Point point, double dx, double dy) {
  if (pressed_) return;
  const bool horizontal = std::abs(dx) > std::abs(dy);
  auto scroll = scrollViewAbove(viewAt(point), horizontal);
  if (!scroll) return;
  ui::Point offset = scroll->contentOffset();
  if (horizontal) offset.x -= dx * kWheelStep;
  else offset.y -= dy * kWheelStep;
  const ui::Point most = scroll->maximumContentOffset();
  const ui::EdgeInsets inset = scroll->contentInset();
  offset.x = std::clamp(offset.x, std::min(-inset.left, most.x), most.x);
  offset.y = std::clamp(offset.y, std::min(-inset.top, most.y), most.y);
  auto delegate = scroll->scrollDelegate();
  if (delegate) delegate->scrollViewWillBeginDragging(*scroll);
  scroll->setContentOffset(offset);
  if (delegate) delegate->scrollViewDidEndDragging(*scroll, true);
  scroll->dragTo(offset);
}

void TouchInput::beginDrag(ui::Point point) {
  const bool horizontal = std::abs(point.x - start_.x) > std::abs(point.y - start_.y);
  auto scroll = scrollViewAbove(hit_.lock().get(), horizontal);
  if (!scroll) return;
  // A drag is no tap.
  setHighlighted(false);
  target_.reset();
  dragged_ = scroll;
  startOffset_ = scroll->contentOffset();
  if (auto delegate = scroll->scrollDelegate()) delegate->scrollViewWillBeginDragging(*scroll);
}

void TouchInput::dragTo(ui::Point point) {
  auto scroll = dragged_.lock();
  if (!scroll) return;
  const bool horizontal = canMove(*scroll, true);
  const bool vertical = canMove(*scroll, false);
  ui::Point offset = startOffset_;
  if (horizontal) offset.x -= point.x - start_.x;
  if (vertical) offset.y -= point.y - start_.y;
  scroll->setContentOffset(limitedOffset(*scroll, offset));
}

void TouchInput::endDrag() {
  auto scroll = dragged_.lock();
  if (!scroll) return;
  if (auto delegate = scroll->scrollDelegate()) delegate->scrollViewDidEndDragging(*scroll, true);
  // Springs back inside the content (and onto a page), then comes to rest.
  scroll->dragTo(scroll->contentOffset());
}

void TouchInput::setHighlighted(bool highlighted) {
  auto control = std::dynamic_pointer_cast<ui::Control>(target_.lock());
  if (control && control->isEnabled()) control->setHighlighted(highlighted);
}

void TouchInput::reset() {
  pressed_ = false;
  hit_.reset();
  target_.reset();
  dragged_.reset();
}

}  // namespace desktop
