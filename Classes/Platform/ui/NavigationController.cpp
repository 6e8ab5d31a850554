/*
 * Keeps a stack of pages and shows the last one under a navigation bar. Push, pop and replace all
 * work alike: they note the old top, change stack_, then call transition, which tells the pages
 * what happens to them, swaps the views and lets go of removed pages. Changes made before the view
 * is loaded only alter the stack; loadView then adopts the pages and shows the top.
 */
#include "ui/NavigationController.h"

#include "RunLoop.h"
#include "ui/Window.h"

#include <algorithm>

namespace ui {

NavigationController::NavigationController(std::shared_ptr<ViewController> root) {
  // A null root leaves the stack empty.
  if (root) stack_.push_back(std::move(root));
}

NavigationController::~NavigationController() = default;

std::shared_ptr<ViewController> NavigationController::topViewController() const {
  return stack_.empty() ? nullptr : stack_.back();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::visibleChildren() const {
  if (stack_.empty()) return {};
  return {stack_.back()};
}

const std::shared_ptr<NavigationBar>& NavigationController::navigationBar() {
  // Asked for first because the bar is made in loadView.
  view();
  return bar_;
}

void NavigationController::loadView() {
  auto container = std::make_shared<View>(Window::screenBounds());
  container->setBackgroundColor(Color::whiteColor());
  // Must come before showTop, which returns at once while no view is loaded.
  setView(container);
  bar_ = std::make_shared<NavigationBar>(*this);
  bar_->setFrame({0, 0, container->bounds().width(), NavigationBar::kHeight});
  // The root was given before there was anyone to adopt it.
  for (auto& page : stack_) adopt(page);
  showTop();
}

// On a screen of 320 by 480 the page gets y = 64 and height 416, or the whole screen when the bar
// is hidden.
Rect NavigationController::contentFrame() const {
  const Rect whole = Window::screenBounds();
  if (barHidden_) return whole;
  return {0, NavigationBar::kHeight, whole.width(), whole.height() - NavigationBar::kHeight};
}

void NavigationController::showTop() {
  // Without a loaded view there is no bar_ to use below.
  if (!isViewLoaded()) return;
  const auto& container = view();
  container->removeAllSubviews();
  if (auto top = topViewController()) {
    const auto& page = top->view();
    page->setFrame(contentFrame());
    container->addSubview(page);
  }
  bar_->setHidden(barHidden_);
  // Added last, so the bar lies above the page.
  container->addSubview(bar_);
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
  barHidden_ = hidden;
  showTop();
}

// Expects stack_ to be changed already: from is the top before the change, and the new top is read
// from the stack. The views are swapped at once even when animated; only the closing calls and the
// release of removed pages wait for the transition's duration.
void NavigationController::transition(const std::shared_ptr<ViewController>& from,
                                      std::vector<std::shared_ptr<ViewController>> removed, bool animated) {
  auto to = topViewController();
  const bool onScreen = isVisible() && isViewLoaded();
  // While the stack itself is still coming on screen (its container is
  // swapping it in), the new top hears now that it will appear, and that it
  // did together with the stack.
  const bool comingOnScreen = !onScreen && isAppearing() && isViewLoaded();
  // The top stays the same when only pages beneath it change, and then no page is told that it
  // appears or disappears.
  const bool changed = from != to;
  const bool tell = changed && (onScreen || comingOnScreen);
  if (tell && from) from->beginAppearance(false, animated);
  // The page is sized for the stack before it hears it will appear, so
  // that what it lays out then sits where it will be shown.
  if (to) to->view()->setFrame(contentFrame());
  if (tell && to) to->beginAppearance(true, animated);
  showTop();
  // Holds the pages by shared pointer, so they outlive the wait even if nobody else keeps them.
  // onScreen and tell are the values from the start, so the closing calls match the opening ones.
  auto finish = [from, to, removed = std::move(removed), onScreen, tell, animated] {
    if (tell) {
      if (from) from->endAppearance(false, animated);
      if (to && onScreen) to->endAppearance(true, animated);
    }
    // Pages are released and disowned only after they have heard that they disappeared.
    for (auto& page : removed) {
      page->release();
      disown(page);
    }
  };
  if (animated) {
    platform::RunLoop::main().after(kTransitionDuration, std::move(finish));
  } else {
    finish();
  }
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
  // A page may stand in the stack only once; pushing it again, or pushing null, changes nothing.
  if (!controller || std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) return;
  auto from = topViewController();
  adopt(controller);
  stack_.push_back(controller);
  transition(from, {}, animated);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
  // The root page cannot be popped, and an empty stack gives null as well.
  if (stack_.size() < 2) return nullptr;
  auto from = stack_.back();
  stack_.pop_back();
  transition(from, {from}, animated);
  return from;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(const ViewController& controller,
                                                                                        bool animated) {
  auto found = std::find_if(stack_.begin(), stack_.end(), [&](const auto& c) { return c.get() == &controller; });
  // Nothing to do when the page is not in the stack or is already its top.
  if (found == stack_.end() || found + 1 == stack_.end()) return {};
  auto from = stack_.back();
  // Copied before the erase, which would drop them. With pages A, B, C and D, popping to B removes
  // and returns C and D, in stack order.
  std::vector<std::shared_ptr<ViewController>> removed(found + 1, stack_.end());
  stack_.erase(found + 1, stack_.end());
  transition(from, removed, animated);
  return removed;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
  if (stack_.empty()) return {};
  // With the root alone this returns an empty list, since the root is already the top.
  return popToViewController(*stack_.front(), animated);
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
  auto from = topViewController();
  std::vector<std::shared_ptr<ViewController>> removed;
  for (auto& page : stack_) {
    // Pages found in both the old and the new list are kept, so they are not released.
    if (std::find(controllers.begin(), controllers.end(), page) == controllers.end()) removed.push_back(page);
  }
  // Nulls are dropped before the list becomes the stack, whose pages are used elsewhere without a
  // check.
  std::erase(controllers, nullptr);
  stack_ = std::move(controllers);
  for (auto& page : stack_) adopt(page);
  transition(from, std::move(removed), animated);
}

}  // namespace ui
