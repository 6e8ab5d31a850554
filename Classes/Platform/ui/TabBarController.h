#pragma once

#include "ui/TabBar.h"
#include "ui/ViewController.h"

#include <memory>
#include <vector>

namespace ui {

// A row of pages of which one is shown at a time, above a TabBar along the
// bottom of the controller's view. The shown page's view lies beneath every
// other subview of the controller's view, so views a subclass adds over the
// bar stay on top when the selection changes. The pages are released with
// the controller; a page that leaves the row is released at once.
class TabBarController : public ViewController {
 public:
  TabBarController();
  ~TabBarController() override;

  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return pages_; }
  // The first page becomes the selected one (none when the row is empty).
  void setViewControllers(std::vector<std::shared_ptr<ViewController>> pages);

  // -1 while there is no page.
  int selectedIndex() const { return selected_; }
  // An index outside the row changes nothing.
  void setSelectedIndex(int index);
  std::shared_ptr<ViewController> selectedViewController() const;

  const std::shared_ptr<TabBar>& tabBar();

  std::vector<std::shared_ptr<ViewController>> visibleChildren() const override;

 protected:
  void loadView() override;
  void viewWillAppear(bool animated) override;
  std::vector<std::shared_ptr<ViewController>> allChildren() const override { return pages_; }

 private:
  // Puts the bar along the bottom of the view's present bounds and the
  // selected page above it.
  void layout();
  void showSelected(const std::shared_ptr<ViewController>& previous);

  std::vector<std::shared_ptr<ViewController>> pages_;
  int selected_ = -1;
  std::shared_ptr<TabBar> tabBar_;
};

}  // namespace ui
