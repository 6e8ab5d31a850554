#include "AdvertiseTableController.h"

#include "AdListRecord.h"
#include "AdServiceUrls.h"
#include "AdvertiseTableCell.h"
#include "DemoTableFooterView.h"
#include "DemoTableHeaderView.h"
#include "ListPull.h"
#include "ListTables.h"
#include "PullToRefreshTableController.h"
#include "RecordFields.h"
#include "RunLoop.h"
#include "ui/ActivityIndicator.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TurnableImageView.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> AdvertiseTableController::make(const AdvertiseTableControllerLink& link) {
  auto list = std::make_shared<AdvertiseTableController>();
  list->setQueryType(link.QueryType);
  list->setQueryFilter(link.QueryFilter);
  return list;
}

void AdvertiseTableController::loadView() {
  table_ = std::make_shared<ui::TableView>(ui::Window::screenBounds(), ui::TableView::Style::Plain);
  table_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
  setView(table_);
}

void AdvertiseTableController::viewDidLoad() {
  ListTables::wire(*table_, weakSelf(this));
  pullList_ = ListPull::attach(table_, weakSelf(this), &AdvertiseTableController::addItemsOnTop,
                               &AdvertiseTableController::addItemsOnBottom);
  table_->reloadData();
  beginRefreshing();
}

// The list refreshes by itself as if pulled down: the header says it loads,
// and the first page is asked for on the next turn of the loop.
void AdvertiseTableController::beginRefreshing() {
  if (const auto& header = pullList_->header()) {
    header->title()->setText(PullToRefreshTableController::kDefaultWaitingText);
    header->arrowImage()->setHidden(true);
    header->activityIndicator()->startAnimating();
  }
  std::weak_ptr<AdvertiseTableController> weak = std::static_pointer_cast<AdvertiseTableController>(shared_from_this());
  platform::RunLoop::main().post([weak] {
    if (auto self = weak.lock()) self->addItemsOnTop();
  });
}

// --- Loading ---

void AdvertiseTableController::addItemsOnTop() {
  const bool sent = getInfoList(ads_.requestFirstPage());
  // Whether more may be loaded is for the reply to say.
  pullList_->setCanLoadMore(false);
  if (const auto& footer = pullList_->footer()) footer->infoLabel()->setHidden(true);
  pullList_->refreshCompleted();
  if (!sent) pullList_->setCanLoadMore(ads_.canLoadMore());
}

void AdvertiseTableController::addItemsOnBottom() {
  const auto ticket = ads_.requestNextPage();
  pullList_->setCanLoadMore(false);
  if (ticket && !getInfoList(*ticket)) pullList_->setCanLoadMore(ads_.canLoadMore());
  pullList_->loadMoreCompleted();
}

std::optional<std::string> AdvertiseTableController::urlOf(int page) const {
  if (queryType_ == "City") return AdServiceUrls::getCityData(page, kPageSize);
  if (queryType_ == "Station") {
    return AdServiceUrls::getStationData(RecordFields::text(queryFilter_, "StationID"), page, kPageSize);
  }
  return std::nullopt;
}

bool AdvertiseTableController::getInfoList(const Ticket& ticket) {
  const auto url = urlOf(ticket.page);
  if (!url) {
    // A list of no known kind has no address to ask: it fails at once.
    ads_.fail(ticket);
    return false;
  }
  requests_.send(
      PageRequests::Request(*url)
          .timeout(kTimeoutSeconds)
          .expects(PageRequests::Expects::Object)
          .removesOverlay()
          .silent(),
      [this, ticket](const Json& reply) { listArrived(ticket, reply); }, [this, ticket] { listFailed(ticket); });
  return true;
}

void AdvertiseTableController::listArrived(const Ticket& ticket, const Json& reply) {
  AdListRecord page = AdListRecord::from(reply);
  // A reply without "success" is no list: it changes nothing, like a failure.
  if (!page.success) {
    listFailed(ticket);
    return;
  }
  // A reply for a request asked before the latest one is late: dropped.
  if (!ads_.apply(ticket, std::move(page.data))) return;
  pullList_->setCanLoadMore(ads_.canLoadMore());
  if (const auto& footer = pullList_->footer()) footer->infoLabel()->setHidden(!ads_.canLoadMore());
  table_->reloadData();
}

void AdvertiseTableController::listFailed(const Ticket& ticket) {
  // The rows stay; a later pull-up asks for the same page again.
  if (ads_.fail(ticket)) pullList_->setCanLoadMore(ads_.canLoadMore());
}

// --- Rows ---

std::shared_ptr<ui::TableViewCell> AdvertiseTableController::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<AdvertiseTableCell>(AdvertiseTableCell::kReuseIdentifier);
  if (!cell) cell = std::make_shared<AdvertiseTableCell>();
  const auto& ads = ads_.rows();
  if (indexPath.row >= 0 && indexPath.row < static_cast<int>(ads.size())) {
    cell->initCell(ads[static_cast<std::size_t>(indexPath.row)], indexPath,
                   std::static_pointer_cast<AdvertiseTableController>(shared_from_this()));
    cell->setQueryType(queryType_);
  }
  return cell;
}

std::optional<double> AdvertiseTableController::heightForRow(ui::TableView&, ui::IndexPath) {
  return AdvertiseTableCell::kRowHeight;
}

void AdvertiseTableController::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, false);
}
