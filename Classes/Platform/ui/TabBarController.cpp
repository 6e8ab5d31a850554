/*
 * Keeps the selected page's view beneath the bar and passes the appearance calls from the old page
 * to the new one. Each change of selection goes through showSelected, which compares the page
 * given as previous with the one selected_ now points to, so callers take the previous page before
 * they touch pages_ or selected_. Until the view is loaded only the selection is recorded;
 * loadView then attaches whichever page is selected.
 */
#include "ui/TabBarController.h"

#include "ui/Window.h"

#include <algorithm>

namespace ui {

TabBarController::TabBarController() = default;

TabBarController::~TabBarController() = default;

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(pages_.size())) return nullptr;
  return pages_[static_cast<std::size_t>(selected_)];
}

std::vector<std::shared_ptr<ViewController>> TabBarController::visibleChildren() const {
  if (auto shown = selectedViewController()) return {shown};
  return {};
}

const std::shared_ptr<TabBar>& TabBarController::tabBar() {
  // The bar is made in loadView, so asking for it loads the view first.
  view();
  return tabBar_;
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> pages) {
  auto previous = selectedViewController();
  std::erase(pages, nullptr);
  std::vector<std::shared_ptr<ViewController>> removed;
  for (auto& page : pages_) {
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) removed.push_back(page);
  }
  pages_ = std::move(pages);
  for (auto& page : pages_) adopt(page);
  selected_ = pages_.empty() ? -1 : 0;
  // Runs before the removed pages are released, so the old page still gets its disappearance calls
  // and loses its superview first. If B was selected in A, B, C and the new row is B, C, index 0
  // is B again and no calls are made.
  showSelected(previous);
  for (auto& page : removed) {
    page->release();
    disown(page);
  }
}

void TabBarController::setSelectedIndex(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size()) || index == selected_) return;
  auto previous = selectedViewController();
  selected_ = index;
  showSelected(previous);
}

void TabBarController::loadView() {
  auto container = std::make_shared<View>(Window::screenBounds());
  container->setBackgroundColor(Color::whiteColor());
  setView(container);
  tabBar_ = std::make_shared<TabBar>();
  container->addSubview(tabBar_);
  if (auto shown = selectedViewController()) container->insertSubview(shown->view(), 0);
  layout();
}

void TabBarController::viewWillAppear(bool) { layout(); }

void TabBarController::layout() {
  if (!isViewLoaded()) return;
  const Rect whole = view()->bounds();
  // A view shorter than the bar gives the page height 0, not a negative one.
  const double pageHeight = std::max(0.0, whole.height() - TabBar::kHeight);
  tabBar_->setFrame({0, pageHeight, whole.width(), TabBar::kHeight});
  if (auto shown = selectedViewController()) shown->view()->setFrame({0, 0, whole.width(), pageHeight});
}

void TabBarController::showSelected(const std::shared_ptr<ViewController>& previous) {
  auto next = selectedViewController();
  if (next == previous) return;
  const bool onScreen = isVisible() && isViewLoaded();
  // While the controller itself is coming on screen, the new page hears
  // now that it will appear, and that it did together with the controller.
  const bool comingOnScreen = !onScreen && isAppearing() && isViewLoaded();
  const bool tell = onScreen || comingOnScreen;
  // The order is: old page will go, views change, new page will come, old page has gone, new page
  // has come.
  if (tell && previous) previous->beginAppearance(false, false);
  if (isViewLoaded()) {
    if (previous && previous->isViewLoaded() && previous->view()->superview() == view().get()) {
      previous->view()->removeFromSuperview();
    }
    if (next) view()->insertSubview(next->view(), 0);
    layout();
  }
  if (tell && next) next->beginAppearance(true, false);
  if (tell && previous) previous->endAppearance(false, false);
  if (onScreen && next) next->endAppearance(true, false);
}

}  // namespace ui
