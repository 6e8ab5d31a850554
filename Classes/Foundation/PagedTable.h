#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ListFailureNote.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageReplies.h"
#include "PageRequests.h"
#include "ui/Rect.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class PullToRefreshTableController;
namespace ui {
class TableView;
class ViewController;
}  // namespace ui

// The table of a list that the service hands out a page at a time, with all
// of its plumbing: the table (its own, clear with no separator lines, or
// one the page built), its pull-down header and load-more footer, the
// requests, and what their replies do to the rows (PageReplies). The page
// says how a page is asked for, the cell of a row and the link a row opens,
// reading the row from its own list, and what the rider is told.
//
// Pulling the list down asks for page 1 again; reaching its end asks for
// the next page while the last one came back full. Only the reply of the
// request asked last is applied. A failure is never an answer: it keeps the
// rows, says "网络连接不畅" unless the list is silent, and the next pull-up
// asks for the same page; a list that comes back empty says "暂无数据"
// unless told otherwise. A list may keep its failure in sight where its
// rows would be while it has none.
class PagedTable : public ui::TableViewDataSource,
                   public ui::TableViewDelegate,
                   public std::enable_shared_from_this<PagedTable> {
 public:
  static constexpr const char* kNoDataToast = "暂无数据";

  // What the page gives.
  struct Rows {
    // How a page (counted from 1) is asked for; nothing when the list has
    // no address, and the page fails at once without a word.
    std::function<std::optional<PageRequests::Request>(int page)> request;
    std::function<std::shared_ptr<ui::TableViewCell>(ui::TableView& table, int index)> cell;
    // Nothing: the row opens nothing.
    std::function<std::optional<PageLink>(int index)> link;
    // Where a row's link is opened; on the page's own stack when not given.
    std::function<void(const PageLink& link)> open;
  };
  // What the rider is told of a reply (nullptr: nothing).
  struct Tells {
    const char* failure = PageRequests::kNetworkToast;
    const char* empty = kNoDataToast;
    // After the failure, when the list's kept copy stood in and was empty.
    const char* emptyKeptCopy = nullptr;
    // A failure that leaves the list without a row is also written where
    // the rows would be (ListFailureNote), until a page is answered.
    bool failureStaysOnTheList = false;
  };
  // How the first page is asked for (on the next turn of the loop).
  enum class FirstLoad {
    UnderOverlay,  // under the page's loading overlay
    Quietly,       // with nothing shown
    AsPulledDown,  // the header says it loads, as if the list was pulled down
  };
  // What the footer's text does while a page is asked for.
  enum class Footer {
    HiddenWhileAsking,  // it goes, and the reply says whether it comes back
    KeptWhileAsking,    // it stays as the pull left it until the reply
    LeftToThePull,      // only the pull shows or hides it, when it completes
  };
  // What a failed page does to loading more.
  enum class AfterFailure {
    // The page is offered again at once; a later page (or any page of a
    // blocking list) waits for the rider's next drag, not every scroll
    // event of the finger that asked for it.
    RetryOnNextDrag,
    // Nothing on screen changes: the next pull-up asks for it again.
    AskAgainAtOnce,
  };
  struct Options {
    double rowHeight = 44;
    // A blocking request is sent on the next turn of the loop, so that the
    // header and the footer show their new state while it waits, unless it
    // is asked within the pull itself (its reply then comes before the pull
    // completes).
    PageRequests::Mode mode = PageRequests::Mode::Background;
    bool blocksWithinThePull = false;
    // False for a list the service gives whole: it never loads more.
    bool loadsMore = true;
    Tells tells;
    Footer footer = Footer::HiddenWhileAsking;
    AfterFailure afterFailure = AfterFailure::RetryOnNextDrag;
    bool animatesDeselection = true;
  };

  // The page owns the binding and the pages, which outlive it.
  PagedTable(ui::ViewController& page, PageReplies& pages, Rows rows, Options options);

  // Builds a clear table at the frame on the page's view.
  void build(ui::Rect frame);
  // Takes a table the page built: fills it and follows its pulls.
  void adopt(const std::shared_ptr<ui::TableView>& table);
  // Page 1, asked for on the next turn.
  void loadFirstPage(FirstLoad how = FirstLoad::UnderOverlay);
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
  using Ticket = PageReplies::Ticket;

  bool asksWithinThePull() const {
    return options_.mode == PageRequests::Mode::Blocking && options_.blocksWithinThePull;
  }
  void send(const Ticket& ticket);
  void sendOnNextTurn(const Ticket& ticket);
  void request(const Ticket& ticket);
  void show(const PageReplies::Outcome& outcome, bool laterPage);
  void tell(const PageReplies::Outcome& outcome);
  void noteFailure(const PageReplies::Outcome& outcome);
  void offerMore(bool more);
  void showFooterText(bool shown);
  bool isRow(int index) const { return index >= 0 && index < static_cast<int>(pages_.rowCount()); }

  ui::ViewController& page_;
  PageReplies& pages_;
  Rows rows_;
  Options options_;
  PageRequests requests_;
  PageActions actions_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<PullToRefreshTableController> pull_;
  ListFailureNote failureNote_;
};
