/*
 * Lays items out around a start point and runs the menu through Closed, Opening, Open and Closing.
 * Taps reach the buttons' handlers, which call back into the menu; open and close move the items
 * and leave a run loop timer to settle the state. That state decides which taps count, so requests
 * made during a transition are dropped. Changes to the geometry go through layoutItems, which
 * recomputes each item's points and places it again.
 */
#include "ui/RadialMenu.h"

#include "RunLoop.h"

#include <cmath>

namespace ui {

namespace {

// Angle 0 points straight up because y grows downwards: radius 120 gives (0, -120) from the
// centre, and a quarter turn gives (120, 0).
Point pointOnArc(Point centre, double radius, double angle) {
  return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

// Compared with a tolerance, since a whole turn computed in floating point may miss 2 pi slightly.
bool isFullCircle(double angle) { return std::fabs(angle - 2 * std::numbers::pi) < 1e-9; }

}  // namespace

RadialMenu::RadialMenu(Rect frame, std::shared_ptr<RadialMenuItem> startButton,
                       std::vector<std::shared_ptr<RadialMenuItem>> items)
    : View(frame), startButton_(std::move(startButton)), items_(std::move(items)) {
  for (const auto& item : items_) addSubview(item);
  addSubview(startButton_);
  setStartPoint(Point{frame.width() / 2, frame.height() / 2});
  placeItems(false);
}

std::shared_ptr<RadialMenu> RadialMenu::make(Rect frame, std::shared_ptr<RadialMenuItem> startButton,
                                             std::vector<std::shared_ptr<RadialMenuItem>> items) {
  auto menu = std::make_shared<RadialMenu>(frame, std::move(startButton), std::move(items));
  // Wiring has to wait until a shared_ptr owns the menu; inside the constructor weak_from_this
  // would be empty.
  menu->wire();
  return menu;
}

void RadialMenu::wire() {
  // The handlers hold the menu weakly: it owns the buttons that store them, and a strong reference
  // would make a cycle that never frees.
  std::weak_ptr<View> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<RadialMenu>(weak.lock()); };
  startButton_->setTouchHandler([self](RadialMenuItem&) {
    if (auto menu = self()) menu->startButtonTapped();
  });
  for (const auto& item : items_) {
    item->setTouchHandler([self](RadialMenuItem& tapped) {
      if (auto menu = self()) menu->itemTapped(tapped);
    });
  }
}

void RadialMenu::setStartPoint(Point point) {
  startPoint_ = point;
  startButton_->setCenter(point);
  layoutItems();
}

void RadialMenu::layoutItems() {
  const std::size_t count = items_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // On an open arc the last item sits at the far end: 5 items over pi stand 45 degrees apart. On
    // a full circle the ends meet, so 4 items divide by 4 and stand 90 degrees apart; dividing by
    // 3 would put the last on the first.
    const double share = count <= 1 ? 0
                         : isFullCircle(wholeAngle_) ? static_cast<double>(i) / static_cast<double>(count)
                                                      : static_cast<double>(i) / static_cast<double>(count - 1);
    const double angle = share * wholeAngle_ + rotateAngle_;
    auto& item = items_[i];
    item->setStartPoint(startPoint_);
    item->setEndPoint(pointOnArc(startPoint_, endRadius_, angle));
    item->setNearPoint(pointOnArc(startPoint_, nearRadius_, angle));
    item->setFarPoint(pointOnArc(startPoint_, farRadius_, angle));
  }
  placeItems(isExpanding());
}

void RadialMenu::placeItems(bool expanded) {
  for (const auto& item : items_) {
    item->setCenter(expanded ? item->endPoint() : item->startPoint());
    item->setAlpha(expanded ? 1.0 : 0.0);
  }
}

void RadialMenu::open() {
  if (state_ != State::Closed) return;
  if (auto d = delegate()) d->radialMenuWillOpen(*this);
  state_ = State::Opening;
  placeItems(true);
  std::weak_ptr<View> weak = weak_from_this();
  // The items already have their new places; the timer only settles the state, and does nothing if
  // the menu is gone by then.
  platform::RunLoop::main().after(animationDuration_, [weak] {
    if (auto menu = std::static_pointer_cast<RadialMenu>(weak.lock())) menu->finishAnimation(State::Open);
  });
}

void RadialMenu::close() {
  if (state_ != State::Open) return;
  state_ = State::Closing;
  placeItems(false);
  std::weak_ptr<View> weak = weak_from_this();
  platform::RunLoop::main().after(animationDuration_, [weak] {
    if (auto menu = std::static_pointer_cast<RadialMenu>(weak.lock())) menu->finishAnimation(State::Closed);
  });
}

void RadialMenu::finishAnimation(State settled) {
  state_ = settled;
  if (settled == State::Closed) {
    if (auto d = delegate()) d->radialMenuDidFinishAnimationClose(*this);
  }
}

void RadialMenu::startButtonTapped() {
  if (state_ == State::Closed) open();
  else if (state_ == State::Open) close();
}

void RadialMenu::itemTapped(RadialMenuItem& item) {
  if (state_ != State::Open) return;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() != &item) continue;
    // Closes first, so that a page the choice opens finds the menu folding.
    close();
    // The index is the item's position in items_, and the state is already Closing when the
    // delegate hears it.
    if (auto d = delegate()) d->radialMenuDidSelectIndex(*this, static_cast<int>(i));
    return;
  }
}

View* RadialMenu::hitTest(Point point) {
  if (isHidden() || !isUserInteractionEnabled() || !bounds().contains(point)) return nullptr;
  switch (state_) {
    case State::Opening:
    case State::Closing:
      return nullptr;
    case State::Closed: {
      const Rect button = startButton_->frame();
      return button.contains(point) ? startButton_.get() : nullptr;
    }
    case State::Open:
      break;
  }
  if (startButton_->frame().contains(point)) return startButton_.get();
  // Searched from the last item back, so that where items overlap the later one gets the touch.
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if ((*item)->frame().contains(point)) return item->get();
  }
  return this;
}

// Reached by a touch beside the buttons, for which hitTest returns the menu itself.
bool RadialMenu::performTap() {
  if (state_ != State::Open) return false;
  close();
  return true;
}

}  // namespace ui
