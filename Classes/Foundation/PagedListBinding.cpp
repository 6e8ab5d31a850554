#include "PagedListBinding.h"

#include "DemoTableFooterView.h"
#include "ListPull.h"
#include "ListTables.h"
#include "ProgressHud.h"
#include "RunLoop.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

PagedListBinding::PagedListBinding(ui::ViewController& page, ListPaging& pages, Rows rows, Options options)
    : page_(page),
      pages_(pages),
      rows_(std::move(rows)),
      options_(options),
      requests_(page, PageRequests::OnFailure::Silence),
      actions_(page) {}

void PagedListBinding::build(ui::Rect frame) {
  const std::weak_ptr<PagedListBinding> self = weak_from_this();
  table_ = ListTables::clearFor(frame, self);
  page_.view()->addSubview(table_);
  pull_ = ListPull::attach(table_, self, &PagedListBinding::reload, &PagedListBinding::loadMore);
}

// --- Paging ---

void PagedListBinding::loadFirstPage() {
  ProgressHud::show(page_.view(), ProgressHud::kLoadingLabel);
  sendOnNextTurn(pages_.reload());
}

void PagedListBinding::reload() {
  // No more loading until the reply decides (a failure decides at once).
  offerMore(false);
  const Ticket first = pages_.reload();
  pull_->refreshCompleted();
  send(first);
}

void PagedListBinding::loadMore() {
  // Nothing to ask while a reload runs or once the last page came short.
  const auto next = pages_.nextPage();
  offerMore(false);
  pull_->loadMoreCompleted();
  if (next) send(*next);
}

void PagedListBinding::send(const Ticket& ticket) {
  if (options_.mode == PageRequests::Mode::Blocking) {
    sendOnNextTurn(ticket);
  } else {
    request(ticket);
  }
}

void PagedListBinding::sendOnNextTurn(const Ticket& ticket) {
  std::weak_ptr<PagedListBinding> weak = weak_from_this();
  platform::RunLoop::main().post([weak, ticket] {
    if (auto self = weak.lock()) self->request(ticket);
  });
}

void PagedListBinding::request(const Ticket& ticket) {
  // A newer request has made this one pointless.
  if (!pages_.isCurrent(ticket)) return;
  PageRequests::Request request(rows_.url(ticket.page));
  request.timeout(options_.timeoutSeconds).expects(PageRequests::Expects::Array).removesOverlay().silent();
  request.mode = options_.mode;
  // A blocking list waits under the overlay; the first page's is up already.
  if (options_.mode == PageRequests::Mode::Blocking && !page_.view()->viewWithTag(ProgressHud::kTag))
    request.showsOverlay();
  // Failures are silent in the requests: only the failure of the request
  // asked last is the list's concern, and show() tells the rider.
  requests_.send(
      request, [this, ticket](const Json& reply) { show(pages_.answer(ticket, reply), ticket.page > 1); },
      [this, ticket] { show(pages_.failure(ticket), ticket.page > 1); });
}

void PagedListBinding::show(const ListPaging::Outcome& outcome, bool laterPage) {
  if (!outcome.applied) return;
  if (outcome.failed) {
    actions_.toast(PageRequests::kNetworkToast);
  } else if (outcome.empty) {
    actions_.toast(kNoDataToast);
  }
  const bool more = options_.loadsMore && pages_.canLoadMore();
  // A later page fails while the finger that asked for it is still at the
  // end of the list: it is asked again from the rider's next drag, not on
  // every scroll event of this one. A blocking list waits so after any
  // failure.
  const bool waitsForDrag = laterPage || options_.mode == PageRequests::Mode::Blocking;
  const bool retryOnNextDrag = more && outcome.failed && !outcome.fromStore && waitsForDrag;
  offerMore(more && !retryOnNextDrag);
  if (retryOnNextDrag) pull_->retryLoadMoreOnNextDrag();
  table_->reloadData();
}

void PagedListBinding::offerMore(bool more) {
  pull_->setCanLoadMore(more);
  if (const auto& footer = pull_->footer()) footer->infoLabel()->setHidden(!more);
}

// --- Rows ---

std::shared_ptr<ui::TableViewCell> PagedListBinding::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  if (!isRow(indexPath.row)) return std::make_shared<ui::TableViewCell>();
  return rows_.cell(table, indexPath.row);
}

void PagedListBinding::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  if (!isRow(indexPath.row) || !rows_.link) return;
  if (const auto link = rows_.link(indexPath.row)) actions_.push(*link);
}
