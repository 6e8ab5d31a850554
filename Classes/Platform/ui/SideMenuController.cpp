/*
 * Holds a content controller and up to two menus, and rebuilds the container's subviews when the
 * content or the shown menu changes. Pans, taps on the cover and direct calls lead to showMenu or
 * hideMenuViewController, unless a presenter takes over the right menu. Those two tell the
 * delegate, begin the menu's appearance change, update shown_ and call layout, which sets the
 * frames at once. The end of the appearance change and the did-callbacks follow from the run loop
 * after kTransitionDuration.
 */
#include "ui/SideMenuController.h"

#include "RunLoop.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/PanGestureRecognizer.h"
#include "ui/Window.h"

#include <cmath>

namespace ui {

SideMenuController::SideMenuController(std::shared_ptr<ViewController> content,
                                       std::shared_ptr<ViewController> leftMenu,
                                       std::shared_ptr<ViewController> rightMenu)
    : content_(std::move(content)), left_(std::move(leftMenu)), right_(std::move(rightMenu)) {}

std::vector<std::shared_ptr<ViewController>> SideMenuController::visibleChildren() const {
  std::vector<std::shared_ptr<ViewController>> shown;
  if (content_) shown.push_back(content_);
  if (shown_ == Shown::Left && left_) shown.push_back(left_);
  if (shown_ == Shown::Right && right_) shown.push_back(right_);
  return shown;
}

std::vector<std::shared_ptr<ViewController>> SideMenuController::allChildren() const {
  std::vector<std::shared_ptr<ViewController>> all;
  // Menus count here even while they are not shown, so that loadView adopts them before their
  // first use.
  for (const auto& child : {content_, left_, right_}) {
    if (child) all.push_back(child);
  }
  return all;
}

void SideMenuController::loadView() {
  auto container = std::make_shared<View>(Window::screenBounds());
  background_ = std::make_shared<ImageView>(Window::screenBounds());
  background_->setImage(backgroundImage_);
  // Has to come before installPan, which attaches the recogniser to view(), and before layout,
  // which does nothing without a loaded view.
  setView(container);
  contentCover_ = std::make_shared<Button>();
  contentCover_->addTarget(weakSelf(this), &SideMenuController::hideMenuViewController);
  installPan();
  for (const auto& child : allChildren()) adopt(child);
  layout();
}

// The recogniser lives on the container's view; its rules reach the
// container through that view's controller, held weakly.
void SideMenuController::installPan() {
  pan_ = std::make_shared<PanGestureRecognizer>();
  std::weak_ptr<SideMenuController> weak = weakSelf(this);
  pan_->setBeginFilter([weak](GestureRecognizer& recognizer) {
    auto self = weak.lock();
    return self && self->panMayBegin(static_cast<PanGestureRecognizer&>(recognizer));
  });
  pan_->addAction([weak](GestureRecognizer& recognizer) {
    auto self = weak.lock();
    // Only a finished pan acts; a cancelled one leaves the menus as they are.
    if (self && recognizer.state() == GestureRecognizerState::Ended) {
      self->panEnded(static_cast<PanGestureRecognizer&>(recognizer));
    }
  });
  view()->addGestureRecognizer(pan_);
}

bool SideMenuController::panMayBegin(PanGestureRecognizer& pan) {
  if (!left_ && !right_) return false;
  const Point moved = pan.translationInView(nullptr);
  if (std::abs(moved.x) <= std::abs(moved.y)) return false;
  // The filter judges where the finger came down, not where it is now: at x 50 after moving 12,
  // the start is 38.
  const Point start = pan.locationInView(view().get()) - moved;
  return shouldBeginPan(start);
}

void SideMenuController::panEnded(PanGestureRecognizer& pan) {
  const double moved = pan.translationInView(nullptr).x;
  if (moved > 0) {
    // One drag does one thing: with the right menu open, a rightward drag only closes it, and the
    // left menu needs a second drag.
    if (shown_ == Shown::Right) {
      hideMenuViewController();
    } else {
      presentLeftMenuViewController();
    }
  } else if (moved < 0) {
    if (shown_ == Shown::Left) {
      hideMenuViewController();
    } else {
      presentRightMenuViewController();
    }
  }
}

void SideMenuController::setBackgroundImage(const Image& image) {
  backgroundImage_ = image;
  // Before the view is loaded the image is only stored; loadView applies it later.
  if (background_) background_->setImage(image);
}

void SideMenuController::layout() {
  if (!isViewLoaded()) return;
  const auto& container = view();
  // The order of adding is the stacking order, so the subviews are put in afresh: background,
  // menu, content, then the cover on top.
  container->removeAllSubviews();
  container->addSubview(background_);
  const Rect whole = container->bounds();
  // The nullptr branch makes this a temporary copy rather than a reference to a member; binding it
  // to a const reference keeps it alive to the end of the method.
  const auto& menu = shown_ == Shown::Left ? left_ : shown_ == Shown::Right ? right_ : nullptr;
  if (menu) {
    menu->view()->setFrame(whole);
    container->addSubview(menu->view());
  }
  if (content_) {
    // The left menu pushes the content right and the right menu pushes it left: in a container 320
    // wide, 60 points of it stay in view.
    const double shift = shown_ == Shown::Left ? kContentShift : shown_ == Shown::Right ? -kContentShift : 0;
    content_->view()->setFrame(whole.offsetBy(shift, 0));
    container->addSubview(content_->view());
    if (menu) {
      // The cover takes the content's shifted frame, so a tap there lands on the button, whose
      // action hides the menu, and not on the content.
      contentCover_->setFrame(content_->view()->frame());
      container->addSubview(contentCover_);
    }
  }
}

void SideMenuController::setContentViewController(std::shared_ptr<ViewController> content, bool animated) {
  if (content == content_) return;
  auto old = content_;
  content_ = std::move(content);
  adopt(content_);
  // Remembered for finish, so that the begin and end appearance calls stay paired even if the
  // container's visibility changes during the transition.
  const bool onScreen = isVisible();
  if (onScreen) {
    if (old) old->beginAppearance(false, animated);
    if (content_) content_->beginAppearance(true, animated);
  }
  layout();
  // Holds both controllers by shared pointer, so they live until the transition ends; the old one
  // is released and disowned only after its disappearance is complete.
  auto finish = [old, fresh = content_, onScreen, animated] {
    if (onScreen) {
      if (old) old->endAppearance(false, animated);
      if (fresh) fresh->endAppearance(true, animated);
    }
    if (old) {
      old->release();
      disown(old);
    }
  };
  if (animated) {
    platform::RunLoop::main().after(kTransitionDuration, std::move(finish));
  } else {
    finish();
  }
}

void SideMenuController::showMenu(Shown which) {
  const auto& menu = which == Shown::Left ? left_ : right_;
  if (!menu || shown_ == which) return;
  // The other menu is closed first, so its willHideMenu comes before this menu's willShowMenu.
  if (shown_ != Shown::None) hideMenuViewController();
  auto delegate = delegate_.lock();
  // shown_ still has its old value here, so a delegate that asks sees the menu as not yet shown.
  if (delegate) delegate->willShowMenu(*this, *menu);
  shown_ = which;
  if (isVisible()) menu->beginAppearance(true, true);
  layout();
  std::weak_ptr<ViewController> weak = weak_from_this();
  std::weak_ptr<ViewController> weakMenu = menu;
  platform::RunLoop::main().after(kTransitionDuration, [weak, weakMenu] {
    auto self = std::static_pointer_cast<SideMenuController>(weak.lock());
    auto shownMenu = weakMenu.lock();
    if (!self || !shownMenu) return;
    if (self->isVisible()) shownMenu->endAppearance(true, true);
    if (auto d = self->delegate_.lock()) d->didShowMenu(*self, *shownMenu);
  });
}

void SideMenuController::presentLeftMenuViewController() { showMenu(Shown::Left); }

void SideMenuController::presentRightMenuViewController() {
  if (!right_) return;
  if (rightPresenter_) {
    right_->view();
    // A copy is run, so the function stays alive even if it replaces the presenter while running.
    // On this path shown_ does not change.
    auto presenter = rightPresenter_;
    presenter(*this);
    return;
  }
  showMenu(Shown::Right);
}

void SideMenuController::hideMenuViewController() {
  if (shown_ == Shown::None) return;
  // Not null, since showMenu sets shown_ only for a menu that exists. The copy is also held by the
  // timer below, so the menu lasts until didHideMenu.
  auto menu = shown_ == Shown::Left ? left_ : right_;
  auto delegate = delegate_.lock();
  if (delegate) delegate->willHideMenu(*this, *menu);
  if (isVisible()) menu->beginAppearance(false, true);
  // Cleared before layout, which reads it to leave out the menu and the cover and move the content
  // back to shift 0.
  shown_ = Shown::None;
  layout();
  std::weak_ptr<ViewController> weak = weak_from_this();
  platform::RunLoop::main().after(kTransitionDuration, [weak, menu] {
    auto self = std::static_pointer_cast<SideMenuController>(weak.lock());
    if (!self) return;
    if (self->isVisible()) menu->endAppearance(false, true);
    if (auto d = self->delegate_.lock()) d->didHideMenu(*self, *menu);
  });
}

bool SideMenuController::shouldBeginPan(Point point) {
  if (!panEnabled_) return false;
  if (!panFilter_) return true;
  // Copied for the same reason as the presenter: the filter may replace itself while it runs.
  auto filter = panFilter_;
  return filter(*this, point);
}

std::shared_ptr<NavigationController> SideMenuController::contentNavigation() const {
  return std::dynamic_pointer_cast<NavigationController>(content_);
}

}  // namespace ui
