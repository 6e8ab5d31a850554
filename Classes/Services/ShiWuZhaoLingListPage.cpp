#include "ShiWuZhaoLingListPage.h"

#include "BusServiceUrls.h"
#include "DemoTableFooterView.h"
#include "DemoTableHeaderView.h"
#include "LostGoodsTexts.h"
#include "NavigationBars.h"
#include "ProgressHud.h"
#include "PullToRefreshTableController.h"
#include "RunLoop.h"
#include "ShiWuZhaoLingCell.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/NavigationBar.h"
#include "ui/TableView.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> ShiWuZhaoLingListPage::make(const ShiWuZhaoLingListPageLink&) {
  return std::make_shared<ShiWuZhaoLingListPage>();
}

ShiWuZhaoLingListPage::ShiWuZhaoLingListPage() : NewsTickerHost(static_cast<ui::ViewController&>(*this)) {}

// --- Building ---

void ShiWuZhaoLingListPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBar(*this, kTitle);
  setTitle(kTitle);
  buildTable();
  followPage();
  goSet();

  ProgressHud::show(view(), ProgressHud::kLoadingLabel);
  getInfoListOnNextTurn(pages_.reload());
}

void ShiWuZhaoLingListPage::buildTable() {
  // The page's view is sized below the bars only once it is shown.
  const ui::Rect belowTheBars{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - ui::NavigationBar::kHeight};
  table_ = std::make_shared<ui::TableView>(belowTheBars, ui::TableView::Style::Plain);
  table_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
  table_->setBackgroundColor(ui::Color::clearColor());
  table_->setDataSource(weakSelf(static_cast<ui::TableViewDataSource*>(this)));
  table_->setDelegate(weakSelf(static_cast<ui::TableViewDelegate*>(this)));
  view()->addSubview(table_);

  pull_ = PullToRefreshTableController::attach(table_, DemoTableHeaderView::load(), DemoTableFooterView::load());
  auto page = weakSelf(this);
  pull_->setAddItemsOnTop([page] {
    if (auto self = page.lock()) self->addItemsOnTop();
  });
  pull_->setAddItemsOnBottom([page] {
    if (auto self = page.lock()) self->addItemsOnBottom();
  });
}

// --- Paging ---

void ShiWuZhaoLingListPage::addItemsOnTop() {
  offerMore(false);
  const Ticket first = pages_.reload();
  pull_->refreshCompleted();
  getInfoListOnNextTurn(first);
}

void ShiWuZhaoLingListPage::addItemsOnBottom() {
  const auto next = pages_.nextPage();
  offerMore(false);
  pull_->loadMoreCompleted();
  if (next) getInfoListOnNextTurn(*next);
}

// The header and footer show their new state before the blocking request.
void ShiWuZhaoLingListPage::getInfoListOnNextTurn(const Ticket& ticket) {
  auto page = weakSelf(this);
  platform::RunLoop::main().post([page, ticket] {
    if (auto self = page.lock()) self->getInfoList(ticket);
  });
}

void ShiWuZhaoLingListPage::getInfoList(const Ticket& ticket) {
  // A newer request has made this one pointless.
  if (!pages_.isLoading()) return;
  requests_.send(
      PageRequests::Request(BusServiceUrls::Query_LostGoods(ticket.page))
          .timeout(kTimeout)
          .expects(PageRequests::Expects::Array)
          .blocking()
          .removesOverlay()
          .silent(),
      [this, ticket](const Json& reply) { showOutcome(pages_.answer(ticket, reply, reply.dump())); },
      [this, ticket] { showOutcome(pages_.failure(ticket)); });
}

void ShiWuZhaoLingListPage::showOutcome(const LostGoodsPages::Outcome& outcome) {
  if (!outcome.applied) return;
  if (outcome.failed) {
    actions_.toast(PageRequests::kNetworkToast);
  } else if (outcome.empty) {
    actions_.toast(kNoDataToast);
  }
  const bool retryOnNextDrag = outcome.failed && !outcome.fromStore && pages_.canLoadMore();
  offerMore(pages_.canLoadMore() && !retryOnNextDrag);
  if (retryOnNextDrag) pull_->retryLoadMoreOnNextDrag();
  table_->reloadData();
}

void ShiWuZhaoLingListPage::offerMore(bool more) {
  pull_->setCanLoadMore(more);
  if (const auto& footer = pull_->footer()) footer->infoLabel()->setHidden(!more);
}

// --- Rows ---

std::shared_ptr<ui::TableViewCell> ShiWuZhaoLingListPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<ShiWuZhaoLingCell>(
      table.dequeueReusableCellWithIdentifier(ShiWuZhaoLingCell::kReuseIdentifier));
  if (!cell) cell = std::make_shared<ShiWuZhaoLingCell>();
  const auto& notices = pages_.notices();
  if (indexPath.row >= 0 && indexPath.row < static_cast<int>(notices.size())) {
    cell->setCellInfo(notices[static_cast<std::size_t>(indexPath.row)], indexPath.row + 1);
  }
  return cell;
}

void ShiWuZhaoLingListPage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  const auto& notices = pages_.notices();
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(notices.size())) return;
  actions_.push(ShiWuZhaoLingListDetailViewControllerLink{.ContentDict = notices[static_cast<std::size_t>(indexPath.row)]});
}

// --- Popup menu ---

void ShiWuZhaoLingListPage::goSet() {
  auto page = weakSelf(this);
  actions_.addPopupMenu({actions_.shareEntry([page] {
                           auto self = page.lock();
                           return self ? LostGoodsTexts::listShareText(self->pages_.notices()) : std::string();
                         }),
                         actions_.feedbackEntry([] { return std::string(kFeedbackSubject); })});
  if (table_) actions_.keepRowsClearOfMenu(*table_);
}
