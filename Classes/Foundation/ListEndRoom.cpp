#include "ListEndRoom.h"

#include "NewsTicker.h"
#include "ui/PagingView.h"
#include "ui/RadialMenu.h"
#include "ui/ScrollView.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The frames, in window coordinates, of the views that float over the lower
// end of the page's content.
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

// Whether the scrolling view reaches below the top of what floats over it;
// if so it gets room down to its bottom edge.
bool giveRoom(ui::ScrollView& scrolling, const std::vector<ui::Rect>& floating) {
  const ui::Rect frame = scrolling.frameInWindow();
  double covered = 0;
  for (const ui::Rect& over : floating) {
    const bool across = over.maxX() > frame.minX() && over.minX() < frame.maxX();
    if (across && over.minY() < frame.maxY() && over.maxY() > frame.minY())
      covered = std::max(covered, frame.maxY() - over.minY());
  }
  if (covered <= 0) return false;
  ui::EdgeInsets inset = scrolling.contentInset();
  if (covered > inset.bottom) {
    inset.bottom = covered;
    scrolling.setContentInset(inset);
  }
  return true;
}

// Gives room to the scrolling views in and under the view, the innermost
// first; tells whether one of them is covered.
bool giveRoomFromInside(ui::View& view, const std::vector<ui::Rect>& floating) {
  bool coveredInside = false;
  for (const auto& child : view.subviews()) {
    if (dynamic_cast<ui::RadialMenu*>(child.get()) || child->tag() == NewsTicker::kBarTag) continue;
    coveredInside = giveRoomFromInside(*child, floating) || coveredInside;
  }
  auto* scrolling = dynamic_cast<ui::ScrollView*>(&view);
  if (!scrolling || scrolling->isPagingEnabled() || coveredInside) return coveredInside;
  return giveRoom(*scrolling, floating);
}

// A pager makes its pages as they come into view, after the page gave its
// room: its pages get theirs each time it comes to rest on them.
void followPagers(ui::View& view, const std::weak_ptr<ui::View>& pageView) {
  for (const auto& child : view.subviews()) {
    if (auto* pager = dynamic_cast<ui::PagingView*>(child.get())) {
      pager->setCameToRest([weakPage = pageView] {
        if (auto page = weakPage.lock()) ListEndRoom::giveRoom(*page);
      });
    }
    followPagers(*child, pageView);
  }
}

}  // namespace

void ListEndRoom::giveRoom(ui::View& pageView) {
  std::vector<ui::Rect> floating;
  collectFloating(pageView, floating);
  if (floating.empty()) return;
  giveRoomFromInside(pageView, floating);
  followPagers(pageView, pageView.weak_from_this());
}
