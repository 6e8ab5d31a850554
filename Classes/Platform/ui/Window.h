#pragma once

#include "ui/View.h"

#include <memory>
#include <vector>

namespace ui {

class ViewController;

// The root of the view tree: the screen of 320 x 568 points. It shows its
// root controller's view and, above everything, the alerts and action
// sheets that are up (overlays, newest last), which take every touch while
// they are shown.
class Window : public View {
 public:
  static constexpr double kScreenWidth = 320;
  static constexpr double kScreenHeight = 568;
  static Rect screenBounds() { return {0, 0, kScreenWidth, kScreenHeight}; }

  Window();
  explicit Window(Rect frame);
  ~Window() override;

  const std::shared_ptr<ViewController>& rootViewController() const { return root_; }
  // The previous root disappears and is told it is being released.
  void setRootViewController(std::shared_ptr<ViewController> controller);
  // Makes this the application's key window and shows its root.
  void makeKeyAndVisible();
  bool isVisible() const { return visible_; }

  void presentOverlay(const std::shared_ptr<View>& overlay);
  void dismissOverlay(const View& overlay);
  const std::vector<std::shared_ptr<View>>& overlays() const { return overlays_; }

  View* hitTest(Point point) override;
  void layoutSubviews() override;
  std::string className() const override { return "Window"; }

 private:
  std::shared_ptr<ViewController> root_;
  std::vector<std::shared_ptr<View>> overlays_;
  bool visible_ = false;
};

}  // namespace ui
