#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ListPaging.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "ui/Rect.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class PullToRefreshTableController;
namespace ui {
class TableView;
class ViewController;
}  // namespace ui

// A page's list that the service hands out a page at a time, with all of
// its plumbing: the table (clear, no separator lines), its pull-down
// header and load-more footer, the requests and what their replies do to
// the rows (ListPaging). The page gives the address of a page, the cell of
// a row and the link a row opens, reading the row from its own list.
//
// The first page loads under the page's loading overlay. Pulling the list
// down asks for page 1 again; reaching its end asks for the next page while
// the last one came back full. Only the reply of the request asked last is
// applied. A failure is never an answer: it says "网络连接不畅", keeps the
// rows, and the next pull-up asks for the same page; a list that comes
// back empty says "暂无数据".
class PagedListBinding : public ui::TableViewDataSource,
                         public ui::TableViewDelegate,
                         public std::enable_shared_from_this<PagedListBinding> {
 public:
  static constexpr const char* kNoDataToast = "暂无数据";

  // What the page gives.
  struct Rows {
    std::function<std::string(int page)> url;
    std::function<std::shared_ptr<ui::TableViewCell>(ui::TableView& table, int index)> cell;
    // Nothing: the row opens nothing.
    std::function<std::optional<PageLink>(int index)> link;
  };
  struct Options {
    double rowHeight = 44;
    double timeoutSeconds = 5;
    // A blocking request is sent on the next turn of the loop, so that the
    // header and the footer show their new state while it waits.
    PageRequests::Mode mode = PageRequests::Mode::Background;
    // False for a list the service gives whole: it never loads more.
    bool loadsMore = true;
  };

  // The page owns the binding and the pages, which outlive it.
  PagedListBinding(ui::ViewController& page, ListPaging& pages, Rows rows, Options options);

  // Builds the table at the frame on the page's view.
  void build(ui::Rect frame);
  // Page 1, under the page's loading overlay, asked for on the next turn.
  void loadFirstPage();
  // The pull hooks: page 1 again, and the next page.
  void reload();
  void loadMore();

  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<PullToRefreshTableController>& pullController() const { return pull_; }

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(pages_.rowCount()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return options_.rowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 private:
  using Ticket = ListPaging::Ticket;

  void send(const Ticket& ticket);
  void sendOnNextTurn(const Ticket& ticket);
  void request(const Ticket& ticket);
  void show(const ListPaging::Outcome& outcome, bool laterPage);
  void offerMore(bool more);
  bool isRow(int index) const { return index >= 0 && index < static_cast<int>(pages_.rowCount()); }

  ui::ViewController& page_;
  ListPaging& pages_;
  Rows rows_;
  Options options_;
  PageRequests requests_;
  PageActions actions_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<PullToRefreshTableController> pull_;
};
