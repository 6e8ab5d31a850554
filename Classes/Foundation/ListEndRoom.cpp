#include "ListEndRoom.h"

#include "NewsTicker.h"
#include "ui/RadialMenu.h"
#include "ui/TableView.h"

#include <algorithm>
#include <vector>

namespace {

// The frames, in window coordinates, of the views that float over the lower
// end of the page's lists.
void collectFloating(ui::View& view, std::vector<ui::Rect>& floating) {
  for (const auto& child : view.subviews()) {
    if (child->isHidden()) continue;
    if (auto* menu = dynamic_cast<ui::RadialMenu*>(child.get())) {
      floating.push_back(menu->startButton()->frameInWindow());
      continue;
    }
    if (child->tag() == NewsTicker::kBarTag) {
      floating.push_back(child->frameInWindow());
      continue;
    }
    collectFloating(*child, floating);
  }
}

void giveRoom(ui::ScrollView& list, const std::vector<ui::Rect>& floating) {
  const ui::Rect frame = list.frameInWindow();
  double covered = 0;
  for (const ui::Rect& over : floating) {
    const bool across = over.maxX() > frame.minX() && over.minX() < frame.maxX();
    if (across && over.minY() < frame.maxY() && over.maxY() > frame.minY())
      covered = std::max(covered, frame.maxY() - over.minY());
  }
  ui::EdgeInsets inset = list.contentInset();
  if (covered <= inset.bottom) return;
  inset.bottom = covered;
  list.setContentInset(inset);
}

void giveListsRoom(ui::View& view, const std::vector<ui::Rect>& floating) {
  for (const auto& child : view.subviews()) {
    if (dynamic_cast<ui::RadialMenu*>(child.get())) continue;
    if (auto* list = dynamic_cast<ui::TableView*>(child.get())) giveRoom(*list, floating);
    giveListsRoom(*child, floating);
  }
}

}  // namespace

void ListEndRoom::giveRoom(ui::View& pageView) {
  std::vector<ui::Rect> floating;
  collectFloating(pageView, floating);
  if (floating.empty()) return;
  giveListsRoom(pageView, floating);
}
