/*
 * Measures in window coordinates whether the end of a list stays visible above the floating menu
 * button and the ticker, and whether a finger can reach that end. The table check scrolls by
 * setting the offset and hands the last rectangle to the general check, while the finger check
 * sends real drags through the driver.
 */
#include "ListClearance.h"

#include "NewsTicker.h"
#include "ui/Driver.h"
#include "ui/RadialMenu.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Searches depth first and returns the first menu found; the view passed in is not tested itself.
std::shared_ptr<ui::RadialMenu> menuOn(const ui::View& view) {
  for (const auto& child : view.subviews()) {
    if (auto menu = std::dynamic_pointer_cast<ui::RadialMenu>(child)) return menu;
    if (auto inside = menuOn(*child)) return inside;
  }
  return nullptr;
}

}  // namespace

::testing::AssertionResult lastRowScrollsClearOfMenuAndTicker(ui::TableView& table, ui::View& page) {
  // Layout comes first because the offsets and frames read below depend on it.
  page.layoutTree();
  const int section = table.numberOfSections() - 1;
  if (section < 0) return ::testing::AssertionFailure() << "the table has no sections";
  table.setContentOffset({0, table.maximumContentOffset().y});
  // The last section's rect ends with its last row, or is its header alone.
  const ui::Rect lastRow = table.convertRectToView(table.rectForSection(section), nullptr);
  return clearOfMenuAndTicker(lastRow, page);
}

::testing::AssertionResult clearOfMenuAndTicker(ui::Rect inWindow, ui::View& page) {
  std::vector<std::pair<std::string, ui::Rect>> covers;
  if (auto menu = menuOn(page)) covers.emplace_back("the menu's round button", menu->startButton()->frameInWindow());
  if (auto strip = page.viewWithTag(NewsTicker::kBarTag); strip && !strip->isHidden())
    covers.emplace_back("the news ticker", strip->frameInWindow());
  // A page with nothing floating over it fails, so the check cannot pass without having compared
  // anything.
  if (covers.empty()) return ::testing::AssertionFailure() << "the page has neither menu nor ticker";
  for (const auto& [name, frame] : covers) {
    // Half a unit of overlap is allowed for rounding: with a cover starting at 400, a line ending
    // at 400.5 passes and one ending at 400.6 fails.
    if (inWindow.maxY() > frame.minY() + 0.5) {
      return ::testing::AssertionFailure()
             << "the last line ends at " << inWindow.maxY() << ", below the top of " << name << " at " << frame.minY();
    }
  }
  return ::testing::AssertionSuccess();
}

bool fingerScrollsToTheEnd(ui::Driver& driver, ui::ScrollView& scrolling) {
  const ui::Rect frame = scrolling.frameInWindow();
  const double start = scrolling.contentOffset().y;
  // Each swipe moves the finger up by a third of the height, 100 for a view 300 high. An unchanged
  // offset means the end is reached, and the limit of 50 stops content that never settles.
  for (int swipe = 0; swipe < 50; ++swipe) {
    const double before = scrolling.contentOffset().y;
    if (!driver.drag(frame.center(), {0, -frame.height() / 3})) return false;
    if (scrolling.contentOffset().y == before) break;
  }
  return scrolling.contentOffset().y > start;
}
