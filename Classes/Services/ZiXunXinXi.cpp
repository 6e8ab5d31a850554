#include "ZiXunXinXi.h"

#include "Console.h"
#include "NavigationBars.h"
#include "ZiXunCell.h"
#include "ui/TableView.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> ZiXunXinXi::make(const ZiXunXinXiLink& link) {
  return std::make_shared<ZiXunXinXi>(link);
}

ZiXunXinXi::ZiXunXinXi(const ZiXunXinXiLink& link)
    : NewsTickerHost(static_cast<ui::ViewController&>(*this)),
      source_(link),
      list_(std::make_shared<PagedTable>(*this, pages_, listRows(), listOptions())) {}

// --- Building and life cycle ---

void ZiXunXinXi::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  if (source_.hasHomeButton()) {
    NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, source_.title());
  } else {
    NavigationBars::setNavTitleBar(*this, source_.title());
  }
  setTitle(source_.title());
  list_->build({0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight});
  if (source_.showsTicker()) followPage();
  goSet();
  list_->loadFirstPage();
}

void ZiXunXinXi::viewWillAppear(bool) {
  // Items read in the pager lose their marker.
  if (table()) table()->reloadData();
}

// --- Rows ---

PagedTable::Rows ZiXunXinXi::listRows() {
  return {.request =
              [this](int page) {
                std::string url = source_.url(page);
                platform::Console::output("----" + url);
                return PageRequests::Request(url).timeout(kTimeout);
              },
          .cell = [this](ui::TableView& table,
                         int row) { return cellFor(table, pages_.rows()[static_cast<std::size_t>(row)]); },
          .link = [this](int row) { return std::optional<PageLink>(pagerLink(row)); }};
}

PagedTable::Options ZiXunXinXi::listOptions() const {
  // Only the news lists page on. A list that could not be had says so until
  // a page comes, not only while the toast shows.
  return {.rowHeight = kRowHeight, .loadsMore = source_.isPaged(), .tells = {.failureStaysOnTheList = true}};
}

std::shared_ptr<ui::TableViewCell> ZiXunXinXi::cellFor(ui::TableView& table, const NewsRecord& item) {
  auto cell = table.dequeue<ZiXunCell>(ZiXunCell::kReuseIdentifier);
  if (!cell) cell = std::make_shared<ZiXunCell>();
  cell->setTitle(item.Title, item.Content, item.RealeaseTime, item);
  return cell;
}

PageLink ZiXunXinXi::pagerLink(int row) const {
  if (auto cell = std::dynamic_pointer_cast<ZiXunCell>(table()->cellForRow({0, row}))) cell->markRead();
  // The pager pages through a copy: a later reply changes only this list.
  AdvertisingDetailLink link{.InfoArray = pages_.rows(), .CurrentIndex = row};
  link.ContentDict = link.InfoArray[static_cast<std::size_t>(row)];
  if (const std::string title = source_.pagerTitle(); !title.empty()) link.NavTitle = title;
  return link;
}

// --- Popup menu ---

void ZiXunXinXi::goSet() {
  actions_.addPopupMenu({actions_.feedbackEntry([] { return std::string(kFeedbackSubject); })});
}
