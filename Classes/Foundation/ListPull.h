#pragma once

#include <memory>

#include "DemoTableFooterView.h"
#include "DemoTableHeaderView.h"
#include "PullToRefreshTableController.h"

// A list's pull-to-refresh as the list pages have it: the pull-down header
// above the rows, the load-more footer under them, and the owner's hooks
// (page 1 again; the next page, when the list has more than one), each run
// only while the owner exists. The owner keeps the controller.
namespace ListPull {

template <class Owner>
std::shared_ptr<PullToRefreshTableController> attach(const std::shared_ptr<ui::TableView>& table,
                                                     const std::weak_ptr<Owner>& owner, void (Owner::*reload)(),
                                                     void (Owner::*loadMore)() = nullptr) {
  auto pull = PullToRefreshTableController::attach(table, DemoTableHeaderView::load(), DemoTableFooterView::load());
  pull->setAddItemsOnTop([owner, reload] {
    if (auto alive = owner.lock()) ((*alive).*reload)();
  });
  if (loadMore) {
    pull->setAddItemsOnBottom([owner, loadMore] {
      if (auto alive = owner.lock()) ((*alive).*loadMore)();
    });
  }
  return pull;
}

}  // namespace ListPull
