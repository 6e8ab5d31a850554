#pragma once

namespace ui {

class RadialMenu;

// News of a radial menu: an item was chosen, the menu is about to open.
class RadialMenuDelegate {
 public:
  virtual ~RadialMenuDelegate() = default;
  virtual void radialMenuDidSelectIndex(RadialMenu&, int) {}
  virtual void radialMenuWillOpen(RadialMenu&) {}
  virtual void radialMenuDidFinishAnimationClose(RadialMenu&) {}
};

}  // namespace ui
