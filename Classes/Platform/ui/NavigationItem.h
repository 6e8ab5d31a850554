/*
 * Plain storage for what one page puts in the bar: a title or a view in its place, a button on
 * each side, and whether the back button is left out. The setters only store the new value and
 * notify nobody.
 */
#pragma once

#include "ui/BarButtonItem.h"

#include <memory>
#include <string>

namespace ui {

// What a page shows in the navigation bar while it is on top.
class NavigationItem {
 public:
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::shared_ptr<View>& titleView() const { return titleView_; }
  // The item shares ownership of the view; null, the initial value, means there is none.
  void setTitleView(std::shared_ptr<View> view) { titleView_ = std::move(view); }
  const std::shared_ptr<BarButtonItem>& leftBarButtonItem() const { return left_; }
  void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item) { left_ = std::move(item); }
  const std::shared_ptr<BarButtonItem>& rightBarButtonItem() const { return right_; }
  // Held independently of the left item, so setting one side leaves the other as it was.
  void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item) { right_ = std::move(item); }
  bool hidesBackButton() const { return hidesBackButton_; }
  void setHidesBackButton(bool hides) { hidesBackButton_ = hides; }

 private:
  std::string title_;
  std::shared_ptr<View> titleView_;
  std::shared_ptr<BarButtonItem> left_;
  std::shared_ptr<BarButtonItem> right_;
  bool hidesBackButton_ = false;
};

}  // namespace ui
