#pragma once

#include "Point.h"
#include "ui/Rect.h"

#include <string>

namespace ui {

class View;
class Window;

// What a rider's eye and finger make of one view of a window.
struct SightResult {
  bool ok = false;
  // The centre of the view's visible part, in window points: where a finger goes.
  Point centre;
  // Why the eye does not see it or the finger cannot reach it.
  std::string problem;

  explicit operator bool() const { return ok; }
};

// Decides whether a view is displayed and can be touched, by the rules
// careful UI test drivers apply before acting on an element.
//
// Displayed: neither the view nor an ancestor is hidden or fully
// transparent; at least kShownShare of its frame lies inside the window and
// inside every ancestor that clips its subviews; and nothing drawn above it
// covers the centre of that visible part. Reachable: displayed, and the
// window's hit test at that centre returns the view or a view inside it (or,
// for a view that takes no touches itself, the ancestor its touches fall
// through to).
class Sight {
 public:
  static constexpr double kShownShare = 0.9;

  static SightResult seen(Window& window, const View& view);
  static SightResult reachable(Window& window, View& view);

  // A view as a failure names it: its class and tag, or the nearest tagged
  // view around it.
  static std::string describe(const View& view);
};

}  // namespace ui
