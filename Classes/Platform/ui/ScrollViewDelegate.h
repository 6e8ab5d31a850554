#pragma once

namespace ui {

class ScrollView;

// News of a scroll view's movement.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView&) {}
  virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}
  virtual void scrollViewDidEndDecelerating(ScrollView&) {}
};

}  // namespace ui
