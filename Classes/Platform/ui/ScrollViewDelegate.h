#pragma once

namespace ui {

class ScrollView;

// News of a scroll view's movement.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView&) {}
  // A finger starts moving the content, and lets go of it.
  virtual void scrollViewWillBeginDragging(ScrollView&) {}
  virtual void scrollViewDidEndDragging(ScrollView&, bool /*willDecelerate*/) {}
  virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}
  virtual void scrollViewDidEndDecelerating(ScrollView&) {}
};

}  // namespace ui
