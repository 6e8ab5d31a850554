/*
 * Runs the life of a page: its view is made on first use, appearance news goes from a container to
 * its children, and release tells the page to stop its work. A container calls beginAppearance and
 * later endAppearance around a change, and adopt or disown as pages come and go. Each step runs
 * the page's own hook first, then any listeners, then the children.
 */
#include "ui/ViewController.h"

#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "ui/Window.h"

namespace ui {

ViewController::ViewController() = default;

ViewController::~ViewController() = default;

const std::shared_ptr<View>& ViewController::view() {
  if (!view_) {
    loadView();
    // Covers a loadView override that sets nothing. view_ is filled before viewDidLoad, so that
    // hook can call view() without loading again.
    if (!view_) view_ = std::make_shared<View>(Window::screenBounds());
    viewDidLoad();
  }
  return view_;
}

void ViewController::loadView() {
  view_ = std::make_shared<View>(Window::screenBounds());
  view_->setBackgroundColor(Color::whiteColor());
}

void ViewController::setTitle(const std::string& title) {
  title_ = title;
  navigationItem_.setTitle(title);
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
  for (auto up = parent(); up; up = up->parent()) {
    if (auto navigation = std::dynamic_pointer_cast<NavigationController>(up)) return navigation;
  }
  return nullptr;
}

std::shared_ptr<SideMenuController> ViewController::sideMenuViewController() const {
  for (auto up = parent(); up; up = up->parent()) {
    if (auto menu = std::dynamic_pointer_cast<SideMenuController>(up)) return menu;
  }
  return nullptr;
}

void ViewController::beginAppearance(bool appearing, bool animated) {
  // Keeps the page alive should a hook make its container drop it.
  auto keep = shared_from_this();
  appearing_ = appearing;
  if (appearing) {
    // Loads the view first, so viewWillAppear can count on viewDidLoad having run.
    view();
    viewWillAppear(animated);
    tellListeners(PageEvent::WillAppear);
  } else {
    viewWillDisappear(animated);
    tellListeners(PageEvent::WillDisappear);
  }
  for (auto& child : visibleChildren()) child->beginAppearance(appearing, animated);
  for (auto& child : embeddedChildren()) child->beginAppearance(appearing, animated);
}

void ViewController::endAppearance(bool appearing, bool animated) {
  // A page that has already appeared (a container changed what it shows
  // while it was appearing itself) hears it only once.
  if (appearing && visible_ && !appearing_) return;
  auto keep = shared_from_this();
  appearing_ = false;
  visible_ = appearing;
  if (appearing) viewDidAppear(animated);
  else viewDidDisappear(animated);
  for (auto& child : visibleChildren()) child->endAppearance(appearing, animated);
  for (auto& child : embeddedChildren()) child->endAppearance(appearing, animated);
}

void ViewController::release() {
  if (released_) return;
  // Set before the hooks, so a nested call returns at once; adopt clears it, and a page taken in
  // again can be released again.
  released_ = true;
  auto keep = shared_from_this();
  viewControllerWillBeReleased();
  tellListeners(PageEvent::WillBeReleased);
  for (auto& child : allChildren()) child->release();
}

void ViewController::tellListeners(PageEvent event) {
  // A listener may add another (a part started on appearance).
  for (std::size_t index = 0; index < listeners_.size(); ++index) {
    // Copied because an added listener may reallocate the vector during the call. The size is read
    // anew each round, so the newcomer hears this event too.
    auto listener = listeners_[index];
    listener(event);
  }
}

void ViewController::adopt(const std::shared_ptr<ViewController>& child) {
  if (!child) return;
  child->parent_ = weak_from_this();
  child->released_ = false;
  child->didMoveToParentViewController(*this);
}

void ViewController::disown(const std::shared_ptr<ViewController>& child) {
  if (child) child->parent_.reset();
}

}  // namespace ui
