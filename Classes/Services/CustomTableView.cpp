#include "CustomTableView.h"

#include <cstdio>

#include "BusServiceUrls.h"
#include "Console.h"
#include "DemoTableFooterView.h"
#include "HttpRequest.h"
#include "ListPull.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "PageRegistry.h"
#include "PageRequests.h"
#include "PublicMethod.h"
#include "PullToRefreshTableController.h"
#include "RecordFields.h"
#include "RunLoop.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

std::shared_ptr<ui::ViewController> CustomTableView::make(const CustomTableViewLink& link) {
  auto page = std::make_shared<CustomTableView>();
  page->setRequestUrl(link.requestUrl);
  page->setKeyArray(link.keyArray);
  page->setValueArray(link.valueArray);
  page->setTableviewWidth(static_cast<float>(link.tableviewWidth));
  page->setTableviewHeight(static_cast<float>(link.tableviewHeight));
  page->setTableViewCellType(link.tableViewCellType);
  return page;
}

CustomTableView::~CustomTableView() { cancelRunning(); }

// Every row opens this one page, whatever the article: the service's
// legal notice, which the web page's fixed title names.
std::string CustomTableView::detailAddress() { return BusServiceUrls::user_legalnotices(); }

// --- Building and life cycle ---

void CustomTableView::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::blackColor());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, "");
  char size[64];
  std::snprintf(size, sizeof size, "%f====%f", static_cast<double>(tableviewWidth_),
                static_cast<double>(tableviewHeight_));
  platform::Console::output(size);

  const ui::Rect frame{0, 0, tableviewWidth_, tableviewHeight_};
  table_ = std::make_shared<ui::TableView>(frame, ui::TableView::Style::Plain);
  ListTables::wire(*table_, weakSelf(this));
  view()->addSubview(table_);

  pull_ = ListPull::attach(table_, weakSelf(this), &CustomTableView::addItemsOnTop, &CustomTableView::addItemsOnBottom);
  pull_->setWaitingText(kWaitingText);
  // The next page waits until the list is pulled past its end.
  pull_->setLoadMoreTrigger(PullToRefreshTableController::kPulledPastTheEnd);

  auto page = weakSelf(this);
  platform::RunLoop::main().post([page] {
    if (auto self = page.lock()) self->getInfoList(self->pages_.reload());
  });
}

void CustomTableView::viewControllerWillBeReleased() { cancelRunning(); }

void CustomTableView::cancelRunning() {
  if (running_) running_->cancel();
  running_.reset();
}

// --- Paging ---

void CustomTableView::addItemsOnTop() {
  const ArticlePages::Ticket ticket = pages_.reload();
  pull_->refreshCompleted();
  getInfoList(ticket);
}

void CustomTableView::addItemsOnBottom() {
  const auto ticket = pages_.nextPage();
  if (!ticket) pull_->setCanLoadMore(false);
  pull_->loadMoreCompleted();
  if (ticket) getInfoList(*ticket);
}

void CustomTableView::getInfoList(const ArticlePages::Ticket& ticket) {
  // A newer request makes the running one's reply worthless.
  cancelRunning();
  // No second page is asked for while one is on its way.
  pull_->setCanLoadMore(false);
  auto request = net::HttpRequest::requestWithURL(requestUrl_);
  PublicMethod::postRequest(*request, keyArray_, valueArray_);
  request->addPostValue("PageIndex", std::to_string(ArticlePages::pageIndex(ticket)));
  request->setTimeOutSeconds(kTimeout);
  auto page = weakSelf(this);
  const auto ended = [page, ticket](net::HttpRequest& done) {
    if (auto self = page.lock()) self->requestEnded(ticket, done);
  };
  request->setDidFinish(ended);
  request->setDidFail(ended);
  running_ = request;
  request->startAsynchronous();
}

void CustomTableView::requestEnded(const ArticlePages::Ticket& ticket, const net::HttpRequest& done) {
  if (running_.get() == &done) running_.reset();
  const ArticlePages::Outcome outcome =
      pages_.answer(ticket, PageRequests::answerOf(done, PageRequests::Expects::Object), done.responseString());
  if (!outcome.applied) return;
  if (outcome.failed) {
    actions_.toast(PageRequests::kNetworkToast);
    if (outcome.fromStore && outcome.empty) actions_.toast(kNoStoredArticlesToast);
  } else if (outcome.empty) {
    actions_.toast(kNoArticlesToast);
  }
  pull_->setCanLoadMore(pages_.canLoadMore());
  if (outcome.failed && pages_.canLoadMore()) pull_->retryLoadMoreOnNextDrag();
  if (pull_->footer()) pull_->footer()->infoLabel()->setHidden(!pages_.canLoadMore());
  table_->reloadData();
}

// --- Rows ---

std::shared_ptr<ui::TableViewCell> CustomTableView::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Default, kCellIdentifier);
  const auto& articles = pages_.articles();
  const auto row = static_cast<std::size_t>(indexPath.row);
  cell->textLabel()->setText(row < articles.size() ? articles[row].Name : std::string());
  return cell;
}

std::optional<double> CustomTableView::heightForRow(ui::TableView&, ui::IndexPath) {
  switch (tableViewCellType_) {
    case 0:
    case 1:
    case 2: return 60;
    case 3: return 40;
    default: return 0;
  }
}

void CustomTableView::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  const PageLink detail = CustomDetailPageLink{.urlStr = detailAddress()};
  auto navigation = superNav_.lock();
  if (!navigation) navigation = navigationController();
  PageRegistry::shared().push(detail, navigation.get());
}
