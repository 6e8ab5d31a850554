#include "PagedTable.h"

#include "DemoTableFooterView.h"
#include "ListPull.h"
#include "ListTables.h"
#include "ProgressHud.h"
#include "RunLoop.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

PagedTable::PagedTable(ui::ViewController& page, PageReplies& pages, Rows rows, Options options)
    : page_(page),
      pages_(pages),
      rows_(std::move(rows)),
      options_(options),
      requests_(page, PageRequests::OnFailure::Silence),
      actions_(page) {}

void PagedTable::build(ui::Rect frame) {
  auto table = ListTables::clear(frame);
  page_.view()->addSubview(table);
  adopt(table);
}

void PagedTable::adopt(const std::shared_ptr<ui::TableView>& table) {
  const std::weak_ptr<PagedTable> self = weak_from_this();
  table_ = table;
  ListTables::wire(*table_, self);
  pull_ = ListPull::attach(table_, self, &PagedTable::reload, &PagedTable::loadMore);
}

// --- Paging ---

void PagedTable::loadFirstPage(FirstLoad how) {
  switch (how) {
    case FirstLoad::UnderOverlay: ProgressHud::show(page_.view(), ProgressHud::kLoadingLabel); break;
    case FirstLoad::Quietly: break;
    case FirstLoad::AsPulledDown: {
      pull_->showRefreshing();
      std::weak_ptr<PagedTable> weak = weak_from_this();
      platform::RunLoop::main().post([weak] {
        if (auto self = weak.lock()) self->reload();
      });
      return;
    }
  }
  sendOnNextTurn(pages_.reload());
}

void PagedTable::reload() {
  // No more loading until the reply decides (a failure decides at once).
  switch (options_.footer) {
    case Footer::HiddenWhileAsking: offerMore(false); break;
    case Footer::KeptWhileAsking: pull_->setCanLoadMore(false); break;
    case Footer::LeftToThePull: break;
  }
  const Ticket first = pages_.reload();
  if (asksWithinThePull()) {
    request(first);
    pull_->refreshCompleted();
    return;
  }
  pull_->refreshCompleted();
  send(first);
}

void PagedTable::loadMore() {
  // Nothing to ask while a reload runs or once the last page came short.
  const auto next = pages_.nextPage();
  switch (options_.footer) {
    case Footer::HiddenWhileAsking:
      offerMore(false);
      pull_->loadMoreCompleted();
      break;
    case Footer::KeptWhileAsking:
      if (!next) pull_->setCanLoadMore(false);
      pull_->loadMoreCompleted();
      // No second page is asked for while this one is on its way.
      pull_->setCanLoadMore(false);
      break;
    case Footer::LeftToThePull: break;
  }
  if (next) send(*next);
  if (options_.footer == Footer::LeftToThePull) pull_->loadMoreCompleted();
}

void PagedTable::send(const Ticket& ticket) {
  if (options_.mode == PageRequests::Mode::Blocking && !options_.blocksWithinThePull) {
    sendOnNextTurn(ticket);
  } else {
    request(ticket);
  }
}

void PagedTable::sendOnNextTurn(const Ticket& ticket) {
  std::weak_ptr<PagedTable> weak = weak_from_this();
  platform::RunLoop::main().post([weak, ticket] {
    if (auto self = weak.lock()) self->request(ticket);
  });
}

void PagedTable::request(const Ticket& ticket) {
  // A newer request has made this one pointless.
  if (!pages_.isCurrent(ticket)) return;
  auto request = rows_.request(ticket.page);
  if (!request) {
    show(pages_.failure(ticket), ticket.page > 1);
    return;
  }
  request->removesOverlay().silent();
  request->mode = options_.mode;
  // A blocking list waits under the overlay; the first page's is up already.
  if (options_.mode == PageRequests::Mode::Blocking && !page_.view()->viewWithTag(ProgressHud::kTag))
    request->showsOverlay();
  // Failures are silent in the requests: only the failure of the request
  // asked last is the list's concern, and show() tells the rider.
  requests_.sendKeepingText(
      *request,
      [this, ticket](const Json& reply, const std::string& text) {
        show(pages_.answer(ticket, reply, text), ticket.page > 1);
      },
      [this, ticket] { show(pages_.failure(ticket), ticket.page > 1); });
}

void PagedTable::show(const PageReplies::Outcome& outcome, bool laterPage) {
  if (!outcome.applied) return;
  tell(outcome);
  noteFailure(outcome);
  const bool more = options_.loadsMore && pages_.canLoadMore();
  if (outcome.failed && options_.afterFailure == AfterFailure::AskAgainAtOnce) {
    pull_->setCanLoadMore(more);
    return;
  }
  // A later page fails while the finger that asked for it is still at the
  // end of the list: it is asked again from the rider's next drag, not on
  // every scroll event of this one. A blocking list waits so after any
  // failure.
  const bool waitsForDrag = laterPage || options_.mode == PageRequests::Mode::Blocking;
  const bool retryOnNextDrag = more && outcome.failed && !outcome.fromStore && waitsForDrag;
  const bool offered = more && !retryOnNextDrag;
  switch (options_.footer) {
    case Footer::HiddenWhileAsking: offerMore(offered); break;
    case Footer::KeptWhileAsking:
      pull_->setCanLoadMore(offered);
      showFooterText(more);
      break;
    case Footer::LeftToThePull: pull_->setCanLoadMore(offered); break;
  }
  if (retryOnNextDrag) pull_->retryLoadMoreOnNextDrag();
  table_->reloadData();
}

void PagedTable::tell(const PageReplies::Outcome& outcome) {
  const Tells& tells = options_.tells;
  if (outcome.failed) {
    if (tells.failure) actions_.toast(tells.failure);
    if (outcome.fromStore && outcome.empty && tells.emptyKeptCopy) actions_.toast(tells.emptyKeptCopy);
  } else if (outcome.empty && tells.empty) {
    actions_.toast(tells.empty);
  }
}

void PagedTable::noteFailure(const PageReplies::Outcome& outcome) {
  const Tells& tells = options_.tells;
  if (!tells.failureStaysOnTheList) return;
  if (outcome.failed && outcome.empty && tells.failure) {
    failureNote_.show(*table_, tells.failure);
  } else if (!outcome.failed) {
    failureNote_.hide();
  }
}

void PagedTable::offerMore(bool more) {
  pull_->setCanLoadMore(more);
  showFooterText(more);
}

void PagedTable::showFooterText(bool shown) {
  if (const auto& footer = pull_->footer()) footer->infoLabel()->setHidden(!shown);
}

// --- Rows ---

std::shared_ptr<ui::TableViewCell> PagedTable::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  if (!isRow(indexPath.row)) return std::make_shared<ui::TableViewCell>();
  return rows_.cell(table, indexPath.row);
}

void PagedTable::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, options_.animatesDeselection);
  if (!isRow(indexPath.row) || !rows_.link) return;
  const auto link = rows_.link(indexPath.row);
  if (!link) return;
  if (rows_.open) {
    rows_.open(*link);
  } else {
    actions_.push(*link);
  }
}
