#include "CustomTableView.h"

#include <cstdio>

#include "BusServiceUrls.h"
#include "Console.h"
#include "NavigationBars.h"
#include "PageRegistry.h"
#include "PageRequests.h"
#include "PullToRefreshTableController.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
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

// Every row opens this one page, whatever the article: the service's
// legal notice, which the web page's fixed title names.
std::string CustomTableView::detailAddress() { return BusServiceUrls::user_legalnotices(); }

// --- Building ---

void CustomTableView::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::blackColor());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, "");
  char size[64];
  std::snprintf(size, sizeof size, "%f====%f", static_cast<double>(tableviewWidth_),
                static_cast<double>(tableviewHeight_));
  platform::Console::output(size);

  list_ = std::make_shared<PagedTable>(*this, pages_, listRows(), listOptions());
  auto table =
      std::make_shared<ui::TableView>(ui::Rect{0, 0, tableviewWidth_, tableviewHeight_}, ui::TableView::Style::Plain);
  view()->addSubview(table);
  list_->adopt(table);
  list_->pullController()->setWaitingText(kWaitingText);
  // The list keeps no time of its last pull: the header's time line stays
  // as it was.
  list_->pullController()->setTellsUpdateTime(false);
  // The next page waits until the list is pulled past its end.
  list_->pullController()->setLoadMoreTrigger(PullToRefreshTableController::kPulledPastTheEnd);
  list_->loadFirstPage(PagedTable::FirstLoad::Quietly);
}

// Posts the creator's fields and the service's page index (from 0); the
// reply is an object, and every failure says so. The footer goes on saying
// what the pull said while a page loads.
PagedTable::Options CustomTableView::listOptions() const {
  return {.rowHeight = rowHeightOf(tableViewCellType_),
          .tells = {.empty = kNoArticlesToast, .emptyKeptCopy = kNoStoredArticlesToast},
          .footer = PagedTable::Footer::KeptWhileAsking};
}

double CustomTableView::rowHeightOf(int cellType) {
  switch (cellType) {
    case 0:
    case 1:
    case 2: return 60;
    case 3: return 40;
    default: return 0;
  }
}

// --- Rows ---

PagedTable::Rows CustomTableView::listRows() {
  return {.request =
              [this](int page) {
                std::vector<std::pair<std::string, std::string>> form;
                // A key without a value is left out.
                for (std::size_t i = 0; i < keyArray_.size() && i < valueArray_.size(); ++i)
                  form.emplace_back(keyArray_[i], valueArray_[i]);
                form.emplace_back("PageIndex", std::to_string(ArticlePages::pageIndex(page)));
                return PageRequests::Request(requestUrl_)
                    .post(std::move(form))
                    .timeout(kTimeout)
                    .expects(PageRequests::Expects::Object);
              },
          .cell =
              [this](ui::TableView& table, int index) {
                auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
                if (!cell)
                  cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Default, kCellIdentifier);
                cell->textLabel()->setText(pages_.articles()[static_cast<std::size_t>(index)].Name);
                return cell;
              },
          .link = [](int) -> std::optional<PageLink> { return CustomDetailPageLink{.urlStr = detailAddress()}; },
          .open =
              [this](const PageLink& detail) {
                auto navigation = superNav_.lock();
                if (!navigation) navigation = navigationController();
                PageRegistry::shared().push(detail, navigation.get());
              }};
}
