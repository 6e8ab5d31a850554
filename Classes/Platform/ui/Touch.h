#pragma once

#include "Point.h"
#include "ui/TouchPhase.h"

#include <memory>
#include <vector>

namespace ui {

class View;

// One finger on the screen, as views and gesture recognisers hear of it.
// Locations are kept in window points; a view asks for them in its own
// coordinates.
struct Touch {
  // Tells the fingers of one sequence apart (0, 1, ...).
  int identifier = 0;
  TouchPhase phase = TouchPhase::Began;
  Point location;
  Point previousLocation;
  // The main run loop's time of the latest change.
  double timestamp = 0;
  // The view the finger went down on.
  std::weak_ptr<View> view;

  // In the view's coordinates; a null view means the window.
  Point locationInView(const View* inView) const;
  Point previousLocationInView(const View* inView) const;
};

using TouchList = std::vector<Touch>;

}  // namespace ui
