#pragma once

#include <cstdint>
#include <vector>

namespace ui {

class View;
class Window;

// Tells the live window whether its picture may have changed since it was
// last drawn, so that an idle screen costs no drawing. Views mark a change
// when something they draw changes (a setter, the tree); views that draw
// themselves from the clock (a turning spinner, a running marquee) are
// registered for as long as they exist and say when they move.
class DisplayChanges {
 public:
  // How often a screen looks whether to draw again.
  static constexpr double kFrameInterval = 1.0 / 30;

  // Moves on with every change; compare it with the one last drawn.
  static std::uint64_t revision();
  static void markChanged();

  // The view answers View::drawsFromClock(); it is removed before it goes.
  static void addClockDrawnView(const View& view);
  static void removeClockDrawnView(const View& view);
  // Whether a registered view moves now and is shown on the window (in its
  // tree or one of its overlays).
  static bool movesOn(Window& window);
  // Those views.
  static std::vector<View*> movingOn(Window& window);
};

}  // namespace ui
