/*
 * Keeps one root view at the bottom of the window and a separate stack of overlays above it.
 * Overlays are not subviews, so layout and hit testing reach them through the code here. The
 * root's appearance calls are made only while the window is visible; makeKeyAndVisible() makes up
 * for them when the root was set earlier.
 */
#include "ui/Window.h"

#include "ui/Application.h"
#include "ui/ViewController.h"

#include <algorithm>

namespace ui {

Window::Window() : Window(screenBounds()) {}

Window::Window(Rect frame) : View(frame) {}

Window::~Window() = default;

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
  if (controller == root_) return;
  // Held until the end, so that the old controller can finish disappearing and be released after
  // its successor's view is in place.
  auto old = root_;
  if (old && visible_) old->beginAppearance(false, false);
  if (old && old->isViewLoaded()) old->view()->removeFromSuperview();
  root_ = std::move(controller);
  if (root_) {
    if (visible_) root_->beginAppearance(true, false);
    const auto& view = root_->view();
    view->setFrame(bounds());
    insertSubview(view, 0);
  }
  if (old) {
    if (visible_) old->endAppearance(false, false);
    old->release();
  }
  if (root_ && visible_) root_->endAppearance(true, false);
}

void Window::makeKeyAndVisible() {
  // Needs a window owned by a shared pointer.
  Application::shared().setKeyWindow(std::static_pointer_cast<Window>(shared_from_this()));
  if (visible_) return;
  visible_ = true;
  if (root_) {
    root_->beginAppearance(true, false);
    root_->endAppearance(true, false);
  }
}

void Window::presentOverlay(const std::shared_ptr<View>& overlay) {
  if (!overlay) return;
  // An overlay already up is moved to the top, not listed twice.
  dismissOverlay(*overlay);
  overlay->setFrame(bounds());
  overlays_.push_back(overlay);
  DisplayChanges::markChanged();
  stampAdded(*overlay);
}

void Window::dismissOverlay(const View& overlay) {
  if (std::erase_if(overlays_, [&](const auto& shown) { return shown.get() == &overlay; }) > 0) {
    DisplayChanges::markChanged();
  }
}

View* Window::hitTest(Point point) {
  // An alert or sheet is modal: it takes every touch, on its buttons or not.
  if (!overlays_.empty()) {
    // Only the newest overlay is asked; those beneath it get no touch.
    auto& top = overlays_.back();
    if (View* hit = top->hitTest(point)) return hit;
    return top.get();
  }
  return View::hitTest(point);
}

void Window::layoutSubviews() {
  if (root_ && root_->isViewLoaded()) root_->view()->setFrame(bounds());
  for (auto& overlay : overlays_) {
    overlay->setFrame(bounds());
    overlay->layoutTree();
  }
}

}  // namespace ui
