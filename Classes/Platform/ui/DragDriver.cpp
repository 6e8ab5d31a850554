/*
 * Finds a scroll view and drags it by a simulated finger. Each public action picks the list with
 * findList(), hands the travel to ScrollDrag and ends in settle() or fail(), which both run the
 * main loop's due work, so effects of the drag that wait there are done on return.
 */
#include "ui/DragDriver.h"

#include "RunLoop.h"
#include "ui/Application.h"
#include "ui/Driver.h"
#include "ui/ScrollDrag.h"
#include "ui/ScrollView.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <functional>

namespace ui {

namespace {

std::shared_ptr<ScrollView> firstVerticalList(const std::shared_ptr<View>& view) {
  // A hidden view ends the search of its whole branch.
  if (!view->isEffectivelyVisible()) return nullptr;
  auto scroll = std::dynamic_pointer_cast<ScrollView>(view);
  // Paging views are passed over, but their children are still searched.
  if (scroll && scroll->isScrollEnabled() && !scroll->isPagingEnabled()) return scroll;
  for (const auto& child : view->subviews()) {
    if (auto found = firstVerticalList(child)) return found;
  }
  return nullptr;
}

}  // namespace

DragDriver::DragDriver(Application& application) : application_(&application) {}

DragDriver::DragDriver() = default;

// Without an application of its own the driver asks for the shared one at each call.
Application& DragDriver::application() const { return application_ ? *application_ : Application::shared(); }

bool DragDriver::fail(std::string message) {
  lastError_ = std::move(message);
  platform::RunLoop::main().runDue();
  return false;
}

bool DragDriver::settle() {
  lastError_.clear();
  platform::RunLoop::main().runDue();
  return true;
}

std::shared_ptr<ScrollView> DragDriver::findList(std::optional<int> tag) const {
  Driver driver(application());
  // A tag on something other than a scroll view gives null; there is no fallback to the first
  // list.
  if (tag) return std::dynamic_pointer_cast<ScrollView>(driver.findTag(*tag));
  auto page = driver.topPage();
  if (page && page->isViewLoaded()) {
    if (auto found = firstVerticalList(page->view())) return found;
  }
  const auto& window = application().keyWindow();
  return window ? firstVerticalList(window) : nullptr;
}

bool DragDriver::pull(std::optional<int> tag, bool down) {
  auto list = findList(tag);
  if (!list) return fail(tag ? "no visible scroll view with tag " + std::to_string(*tag) : "no visible list");
  if (!list->isScrollEnabled()) return fail("the list does not scroll");
  const double top = -list->contentInset().top;
  const double end = list->maximumContentOffset().y;
  // The finger first scrolls to the edge, then pulls beyond it.
  const double from = list->contentOffset().y;
  // Down is positive. With a top inset of 64 the top lies at -64, so from offset 200 a pull down
  // travels 264 + 100 = 364. With the end at 500 a pull up travels -(300 + 100) = -400.
  const double travel = down ? (from - top) + kPullDistance : -((end - from) + kPullDistance);
  ScrollDrag::simulate(list, {0, travel}, 20);
  return settle();
}

bool DragDriver::pullDown(std::optional<int> tag) { return pull(tag, true); }

bool DragDriver::pullUp(std::optional<int> tag) { return pull(tag, false); }

bool DragDriver::drag(double dx, double dy, std::optional<int> tag) {
  auto list = findList(tag);
  if (!list) return fail("no visible scroll view to drag");
  if (!ScrollDrag::simulate(list, {dx, dy})) return fail("the scroll view does not scroll");
  return settle();
}

}  // namespace ui
