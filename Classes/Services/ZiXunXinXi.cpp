#include "ZiXunXinXi.h"

#include "Console.h"
#include "DemoTableFooterView.h"
#include "DemoTableHeaderView.h"
#include "NavigationBars.h"
#include "NewsTicker.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "PullToRefreshTableController.h"
#include "RecordFields.h"
#include "RunLoop.h"
#include "ZiXunCell.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> ZiXunXinXi::make(const ZiXunXinXiLink& link) {
  return std::make_shared<ZiXunXinXi>(link);
}

ZiXunXinXi::ZiXunXinXi(const ZiXunXinXiLink& link)
    : NewsTickerHost(static_cast<ui::ViewController&>(*this)), source_(link) {}

// --- Building and life cycle ---

void ZiXunXinXi::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  if (source_.hasHomeButton()) {
    NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, source_.title());
  } else {
    NavigationBars::setNavTitleBar(*this, source_.title());
  }
  setTitle(source_.title());
  buildTable();
  if (source_.showsTicker()) followPage();
  goSet();

  ProgressHud::show(view(), ProgressHud::kLoadingLabel);
  const Ticket first = list_.requestFirstPage();
  auto page = weakSelf(this);
  platform::RunLoop::main().post([page, first] {
    if (auto self = page.lock()) self->getInfoList(first);
  });
}

void ZiXunXinXi::buildTable() {
  table_ = std::make_shared<ui::TableView>(
      ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight}, ui::TableView::Style::Plain);
  table_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
  table_->setBackgroundColor(ui::Color::clearColor());
  table_->setDataSource(weakSelf(static_cast<ui::TableViewDataSource*>(this)));
  table_->setDelegate(weakSelf(static_cast<ui::TableViewDelegate*>(this)));
  if (source_.showsTicker()) {
    // The last rows stay reachable above the ticker.
    ui::EdgeInsets inset = table_->contentInset();
    inset.bottom = NewsTicker::kBarHeight;
    table_->setContentInset(inset);
  }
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

void ZiXunXinXi::viewWillAppear(bool) {
  // Items read in the pager lose their marker.
  if (table_) table_->reloadData();
}

// --- Requests ---

void ZiXunXinXi::addItemsOnTop() {
  // No more loading until the reply decides (a failure decides at once).
  offerMore(false);
  getInfoList(list_.requestFirstPage());
  pull_->refreshCompleted();
}

void ZiXunXinXi::addItemsOnBottom() {
  offerMore(false);
  // Nothing to ask while a reload runs or once the last page came short.
  if (const auto next = list_.requestNextPage()) getInfoList(*next);
  pull_->loadMoreCompleted();
}

void ZiXunXinXi::getInfoList(const Ticket& ticket) {
  const std::string url = source_.url(ticket.page);
  platform::Console::output("----" + url);
  // Failures are silent here: only the failure of the request asked last
  // is the page's concern (itemsFailed tells the rider).
  requests_.send(
      PageRequests::Request(url).timeout(kTimeout).removesOverlay().silent(),
      [this, ticket](const Json& reply) { itemsArrived(ticket, reply); }, [this, ticket] { itemsFailed(ticket); });
}

void ZiXunXinXi::itemsArrived(const Ticket& ticket, const Json& reply) {
  std::vector<Json> items;
  for (const Json& entry : reply) {
    if (entry.is_object()) items.push_back(entry);
  }
  if (!list_.apply(ticket, std::move(items))) return;
  if (list_.rows().empty()) actions_.toast(kNoDataToast);
  offerMore(list_.canLoadMore());
  table_->reloadData();
}

void ZiXunXinXi::itemsFailed(const Ticket& ticket) {
  if (!list_.fail(ticket)) return;
  actions_.toast(PageRequests::kNetworkToast);
  // The same page may be asked again.
  offerMore(list_.canLoadMore());
}

void ZiXunXinXi::offerMore(bool more) {
  const bool offered = more && source_.isPaged();
  pull_->setCanLoadMore(offered);
  if (const auto& footer = pull_->footer()) footer->infoLabel()->setHidden(!offered);
}

// --- Rows ---

std::shared_ptr<ui::TableViewCell> ZiXunXinXi::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell =
      std::dynamic_pointer_cast<ZiXunCell>(table.dequeueReusableCellWithIdentifier(ZiXunCell::kReuseIdentifier));
  if (!cell) cell = std::make_shared<ZiXunCell>();
  const auto& rows = list_.rows();
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows.size())) return cell;
  const Json& item = rows[static_cast<std::size_t>(indexPath.row)];
  cell->setTitle(RecordFields::text(item, "Title"), RecordFields::text(item, "Content"),
                 RecordFields::text(item, "RealeaseTime"), item);
  return cell;
}

void ZiXunXinXi::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  const auto& rows = list_.rows();
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows.size())) return;
  if (auto cell = std::dynamic_pointer_cast<ZiXunCell>(table.cellForRow(indexPath))) cell->markRead();
  // The pager pages through a copy: a later reply changes only this list.
  AdvertisingDetailLink link{.CurrentIndex = indexPath.row};
  for (const Json& row : rows) link.InfoArray.push_back(NewsRecord::from(row));
  link.ContentDict = link.InfoArray[static_cast<std::size_t>(indexPath.row)];
  if (const std::string title = source_.pagerTitle(); !title.empty()) link.NavTitle = title;
  actions_.push(link);
}

// --- Popup menu ---

void ZiXunXinXi::goSet() {
  actions_.addPopupMenu({actions_.feedbackEntry([] { return std::string(kFeedbackSubject); })});
}
