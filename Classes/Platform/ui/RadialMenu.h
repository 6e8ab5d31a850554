#pragma once

#include "ui/RadialMenuDelegate.h"
#include "ui/RadialMenuItem.h"
#include "ui/View.h"

#include <memory>
#include <numbers>
#include <vector>

namespace ui {

// A start button that fans its items out along an arc and folds them back.
// The menu covers its whole frame but, while closed, takes touches only on
// the start button, so whatever lies under it stays usable; while open it
// takes every touch in its frame, and a touch beside the items closes it;
// while it opens or closes it takes none. Item i of n (n > 1) lies at the
// angle i / (n - 1) of the whole arc (i / n for a full circle), measured
// clockwise from straight up, at the end radius from the start point.
class RadialMenu : public View {
 public:
  enum class State { Closed, Opening, Open, Closing };

  RadialMenu(Rect frame, std::shared_ptr<RadialMenuItem> startButton, std::vector<std::shared_ptr<RadialMenuItem>> items);
  // The menu wires its buttons to itself once it is owned.
  static std::shared_ptr<RadialMenu> make(Rect frame, std::shared_ptr<RadialMenuItem> startButton,
                                          std::vector<std::shared_ptr<RadialMenuItem>> items);

  void setDelegate(std::weak_ptr<RadialMenuDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<RadialMenuDelegate> delegate() const { return delegate_.lock(); }

  Point startPoint() const { return startPoint_; }
  void setStartPoint(Point point);
  double menuWholeAngle() const { return wholeAngle_; }
  void setMenuWholeAngle(double radians) { wholeAngle_ = radians; layoutItems(); }
  double rotateAngle() const { return rotateAngle_; }
  void setRotateAngle(double radians) { rotateAngle_ = radians; layoutItems(); }
  double nearRadius() const { return nearRadius_; }
  void setNearRadius(double radius) { nearRadius_ = radius; layoutItems(); }
  double endRadius() const { return endRadius_; }
  void setEndRadius(double radius) { endRadius_ = radius; layoutItems(); }
  double farRadius() const { return farRadius_; }
  void setFarRadius(double radius) { farRadius_ = radius; layoutItems(); }
  double animationDuration() const { return animationDuration_; }
  void setAnimationDuration(double seconds) { animationDuration_ = seconds; }

  const std::shared_ptr<RadialMenuItem>& startButton() const { return startButton_; }
  const std::vector<std::shared_ptr<RadialMenuItem>>& menuItems() const { return items_; }
  State state() const { return state_; }
  bool isExpanding() const { return state_ == State::Open || state_ == State::Opening; }

  void open();
  void close();
  // The rider's taps: the start button toggles, an item is chosen.
  void startButtonTapped();
  void itemTapped(RadialMenuItem& item);

  View* hitTest(Point point) override;
  bool performTap() override;
  bool handlesTap() const override { return state_ == State::Open; }
  std::string className() const override { return "RadialMenu"; }

 private:
  void wire();
  void layoutItems();
  void placeItems(bool expanded);
  void finishAnimation(State settled);

  std::shared_ptr<RadialMenuItem> startButton_;
  std::vector<std::shared_ptr<RadialMenuItem>> items_;
  std::weak_ptr<RadialMenuDelegate> delegate_;
  Point startPoint_;
  double wholeAngle_ = 2 * std::numbers::pi;
  double rotateAngle_ = 0;
  double nearRadius_ = 110;
  double endRadius_ = 120;
  double farRadius_ = 140;
  double animationDuration_ = 0.5;
  State state_ = State::Closed;
};

}  // namespace ui
