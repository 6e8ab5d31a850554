#pragma once

#include <memory>
#include <optional>
#include <string>

#include "FramedPage.h"
#include "NewsTickerHost.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "PagedList.h"
#include "ZiXunListSource.h"
#include "ui/RadialMenuDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class PullToRefreshTableController;
namespace ui {
class TableView;
}

// The news list: the general news, the festival news, or one line's or one
// station's notices (ZiXunListSource decides from the opener's link). The
// news come a page at a time: pulling the list down reloads page 1,
// scrolling to its end loads the next page until one comes back empty.
// Each reply is applied to the page it asked for, and only the reply of
// the request asked last is applied; a failure leaves the rows as they
// were. Unread items carry a marker; a tap opens the detail pager on a copy
// of the list. Every list but a line's notices shows the news ticker.
class ZiXunXinXi : public FramedPage,
                   public NewsTickerHost,
                   public ui::TableViewDataSource,
                   public ui::TableViewDelegate,
                   public ui::RadialMenuDelegate {
 public:
  static constexpr double kTimeout = 5;
  static constexpr double kRowHeight = 40;
  static constexpr double kBarsHeight = 64;
  static constexpr const char* kNoDataToast = "暂无数据";
  static constexpr const char* kFeedbackSubject = "新闻资讯";

  static std::shared_ptr<ui::ViewController> make(const ZiXunXinXiLink& link);

  explicit ZiXunXinXi(const ZiXunXinXiLink& link);

  const ZiXunListSource& source() const { return source_; }
  const std::vector<Json>& items() const { return list_.rows(); }
  const PagedList<Json>& pages() const { return list_; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<PullToRefreshTableController>& pullController() const { return pull_; }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }

  // The pull hooks: page 1 again, and the next page.
  void addItemsOnTop();
  void addItemsOnBottom();

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(list_.rows().size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return kRowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  using Ticket = PagedList<Json>::Ticket;

  void buildTable();
  void getInfoList(const Ticket& ticket);
  void itemsArrived(const Ticket& ticket, const Json& reply);
  void itemsFailed(const Ticket& ticket);
  // Lets the list load more (only the news lists page on).
  void offerMore(bool more);
  void goSet();

  ZiXunListSource source_;
  // The service names no page size: any page with an item may have a successor.
  PagedList<Json> list_{1};
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  PageActions actions_{*this};
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<PullToRefreshTableController> pull_;
};
