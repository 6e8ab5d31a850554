#pragma once

#include "Point.h"

#include <memory>

namespace ui {

class ScrollView;

// A finger dragging the content of a scroll view: the delegate hears the
// drag begin, every move, and the release; on release the content springs
// back within its edges (as its insets stand then) or onto the nearest page.
// While the finger is down the content may be pulled past its edges, as a
// bouncing scroll view allows; this is what pull-to-refresh lists read.
// The content moves only along the axes the view can scroll. A scroll
// view's pan recogniser drives it; tests may drive it through simulate().
class ScrollDrag {
 public:
  // Starts a drag; false when the view does not scroll.
  bool begin(const std::shared_ptr<ScrollView>& view);
  // The finger moved by the distance (down and right are positive), so the
  // content offset moves the other way.
  void moveBy(Point fingerTravel);
  // The finger lets go.
  void end();
  bool isDragging() const { return !view_.expired(); }

  // A whole drag over the distance in the given number of moves.
  static bool simulate(const std::shared_ptr<ScrollView>& view, Point fingerTravel, int moves = 10);

 private:
  static Point clampedWhileDragging(const ScrollView& view, Point offset);

  // Weak, since a scroll view holds its own drag.
  std::weak_ptr<ScrollView> view_;
};

}  // namespace ui
