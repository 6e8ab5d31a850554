#pragma once

#include <memory>
#include <optional>

#include "FramedPage.h"
#include "LostGoodsPages.h"
#include "NewsTickerHost.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PagedTable.h"
#include "ui/RadialMenuDelegate.h"

// The lost-and-found list "失物招领": the operator's notices of items found on
// its buses, a service page at a time (pull down for page 1 again, scroll to
// the end for the next page while the last one brought notices). When the
// first page cannot be had, the copy of the last good first page stands in
// (LostGoodsPages). A row opens the notice's detail page; the popup menu
// shares the list and opens the feedback page; the news ticker runs at the
// bottom.
class ShiWuZhaoLingListPage : public FramedPage, public NewsTickerHost, public ui::RadialMenuDelegate {
 public:
  static constexpr const char* kTitle = "失物招领";
  static constexpr double kTimeout = 5;
  static constexpr double kRowHeight = 50;
  static constexpr const char* kFeedbackSubject = "失物招领";

  static std::shared_ptr<ui::ViewController> make(const ShiWuZhaoLingListPageLink& link);

  ShiWuZhaoLingListPage();

  const LostGoodsPages& pages() const { return pages_; }
  const std::shared_ptr<ui::TableView>& table() const { return list_->table(); }
  const std::shared_ptr<PullToRefreshTableController>& pullController() const { return list_->pullController(); }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }

  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

 protected:
  void viewDidLoad() override;

 private:
  PagedTable::Rows listRows();
  void goSet();

  LostGoodsPages pages_;
  PageActions actions_{*this};
  std::shared_ptr<PagedTable> list_;
};
