/*
 * Answers whether the screen has to be drawn again, from two sources: a counter that markChanged()
 * raises, and a list of views that draw from the clock. A listed view counts only while it says it
 * moves and its tree hangs on the given window.
 */
#include "ui/DisplayChanges.h"

#include "ui/View.h"
#include "ui/Window.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

std::uint64_t currentRevision = 0;

// Never destroyed: views that outlive the statics (the application's, at
// exit) still take themselves out.
std::vector<const View*>& clockDrawnViews() {
  static auto* views = new std::vector<const View*>();
  return *views;
}

const View* rootOf(const View& view) {
  const View* root = &view;
  while (root->superview()) root = root->superview();
  return root;
}

bool isShownOn(const View& view, Window& window) {
  if (!view.isEffectivelyVisible()) return false;
  const View* root = rootOf(view);
  if (root == &window) return true;
  // An overlay is the root of its own tree, so its views never lead up to the window itself.
  const auto& overlays = window.overlays();
  return std::any_of(overlays.begin(), overlays.end(), [root](const auto& overlay) { return overlay.get() == root; });
}

}  // namespace

std::uint64_t DisplayChanges::revision() { return currentRevision; }

void DisplayChanges::markChanged() { ++currentRevision; }

void DisplayChanges::addClockDrawnView(const View& view) { clockDrawnViews().push_back(&view); }

void DisplayChanges::removeClockDrawnView(const View& view) { std::erase(clockDrawnViews(), &view); }

bool DisplayChanges::movesOn(Window& window) {
  const auto& views = clockDrawnViews();
  return std::any_of(views.begin(), views.end(),
                     [&window](const View* view) { return view->drawsFromClock() && isShownOn(*view, window); });
}

std::vector<View*> DisplayChanges::movingOn(Window& window) {
  std::vector<View*> moving;
  for (const View* view : clockDrawnViews()) {
    // The list stores const views; the cast lets the caller work on them.
    if (view->drawsFromClock() && isShownOn(*view, window)) moving.push_back(const_cast<View*>(view));
  }
  return moving;
}

}  // namespace ui
