#pragma once

#include "ui/NavigationBar.h"
#include "ui/ViewController.h"

#include <memory>
#include <vector>

namespace ui {

// A stack of pages with a navigation bar. Only the top page's view is in
// the view tree. An animated change puts the new state in place at once and
// sends the did-appear and did-disappear hooks after the transition time;
// a page taken off the stack is released once it has disappeared.
class NavigationController : public ViewController {
 public:
  static constexpr double kTransitionDuration = 0.35;

  explicit NavigationController(std::shared_ptr<ViewController> root);
  ~NavigationController() override;

  void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
  std::shared_ptr<ViewController> popViewController(bool animated);
  std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
  std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController& controller, bool animated);
  void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);

  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
  std::shared_ptr<ViewController> topViewController() const;

  const std::shared_ptr<NavigationBar>& navigationBar();
  bool isNavigationBarHidden() const { return barHidden_; }
  void setNavigationBarHidden(bool hidden, bool animated);
  bool isInteractivePopGestureEnabled() const { return interactivePop_; }
  void setInteractivePopGestureEnabled(bool enabled) { interactivePop_ = enabled; }
  // The frame a page's view gets: below the bar, or the whole view without it.
  Rect contentFrame() const;

  std::vector<std::shared_ptr<ViewController>> visibleChildren() const override;

 protected:
  void loadView() override;
  std::vector<std::shared_ptr<ViewController>> allChildren() const override { return stack_; }

 private:
  // Shows the new top page in place of the old one, with the hooks, and
  // releases the pages that left the stack once the old top has gone.
  void transition(const std::shared_ptr<ViewController>& from, std::vector<std::shared_ptr<ViewController>> removed,
                  bool animated);
  void showTop();

  std::vector<std::shared_ptr<ViewController>> stack_;
  std::shared_ptr<NavigationBar> bar_;
  bool barHidden_ = false;
  bool interactivePop_ = true;
};

}  // namespace ui
