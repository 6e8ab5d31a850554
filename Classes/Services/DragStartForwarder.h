#pragma once

#include <functional>
#include <memory>

#include "ui/ScrollViewDelegate.h"

// Stands between a list and the scroll delegate that runs its pulls (the
// pull-to-refresh controller): passes every piece of news on, and tells its
// owner first whenever a finger starts a new drag.
class DragStartForwarder : public ui::ScrollViewDelegate {
 public:
  DragStartForwarder(std::shared_ptr<ui::ScrollViewDelegate> next, std::function<void()> dragStarting)
      : next_(std::move(next)), dragStarting_(std::move(dragStarting)) {}

  void scrollViewDidScroll(ui::ScrollView& view) override { next_->scrollViewDidScroll(view); }
  void scrollViewWillBeginDragging(ui::ScrollView& view) override {
    if (dragStarting_) dragStarting_();
    next_->scrollViewWillBeginDragging(view);
  }
  void scrollViewDidEndDragging(ui::ScrollView& view, bool willDecelerate) override {
    next_->scrollViewDidEndDragging(view, willDecelerate);
  }
  void scrollViewDidEndScrollingAnimation(ui::ScrollView& view) override {
    next_->scrollViewDidEndScrollingAnimation(view);
  }
  void scrollViewDidEndDecelerating(ui::ScrollView& view) override { next_->scrollViewDidEndDecelerating(view); }

 private:
  std::shared_ptr<ui::ScrollViewDelegate> next_;
  std::function<void()> dragStarting_;
};
