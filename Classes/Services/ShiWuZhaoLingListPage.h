#pragma once

#include <memory>
#include <optional>

#include "FramedPage.h"
#include "LostGoodsPages.h"
#include "NewsTickerHost.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "ui/RadialMenuDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class PullToRefreshTableController;
namespace ui {
class TableView;
}

// The lost-and-found list "失物招领": the operator's notices of items found on
// its buses, a service page at a time (pull down for page 1 again, scroll to
// the end for the next page while the last one brought notices). When the
// first page cannot be had, the copy of the last good first page stands in
// (LostGoodsPages). A row opens the notice's detail page; the popup menu
// shares the list and opens the feedback page; the news ticker runs at the
// bottom.
class ShiWuZhaoLingListPage : public FramedPage,
                              public NewsTickerHost,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public ui::RadialMenuDelegate {
 public:
  static constexpr const char* kTitle = "失物招领";
  static constexpr double kTimeout = 5;
  static constexpr double kRowHeight = 50;
  static constexpr const char* kNoDataToast = "暂无数据";
  static constexpr const char* kFeedbackSubject = "失物招领";

  static std::shared_ptr<ui::ViewController> make(const ShiWuZhaoLingListPageLink& link);

  ShiWuZhaoLingListPage();

  const LostGoodsPages& pages() const { return pages_; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<PullToRefreshTableController>& pullController() const { return pull_; }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }

  // The pull hooks: page 1 again, and the next page.
  void addItemsOnTop();
  void addItemsOnBottom();

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(pages_.notices().size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return kRowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

 protected:
  void viewDidLoad() override;

 private:
  using Ticket = LostGoodsPages::Ticket;

  void buildTable();
  void getInfoListOnNextTurn(const Ticket& ticket);
  void getInfoList(const Ticket& ticket);
  void showOutcome(const LostGoodsPages::Outcome& outcome);
  void offerMore(bool more);
  void goSet();

  LostGoodsPages pages_;
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  PageActions actions_{*this};
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<PullToRefreshTableController> pull_;
};
