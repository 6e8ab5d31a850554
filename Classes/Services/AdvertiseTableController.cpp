/*
 * Gives PagedTable what is particular to the ad list, an address for each page and a filled cell
 * for each row, and leaves the paging to it. The query type and filter choose the address, so they
 * must be set before the view loads and asks for the first page. The rows are read from ads_,
 * which the paged table is also given.
 */
#include "AdvertiseTableController.h"

#include "AdServiceUrls.h"
#include "AdvertiseTableCell.h"
#include "ui/TableView.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> AdvertiseTableController::make(const AdvertiseTableControllerLink& link) {
  auto list = std::make_shared<AdvertiseTableController>();
  list->setQueryType(link.QueryType);
  list->setQueryFilter(link.QueryFilter);
  return list;
}

// Silent: a failure changes nothing on screen, and the next pull-up asks
// for the same page again at once.
AdvertiseTableController::AdvertiseTableController()
    : list_(std::make_shared<PagedTable>(*this, ads_, listRows(),
                                         PagedTable::Options{.rowHeight = AdvertiseTableCell::kRowHeight,
                                                             .tells = {.failure = nullptr, .empty = nullptr},
                                                             .afterFailure = PagedTable::AfterFailure::AskAgainAtOnce,
                                                             .animatesDeselection = false})) {}

void AdvertiseTableController::loadView() {
  table_ = std::make_shared<ui::TableView>(ui::Window::screenBounds(), ui::TableView::Style::Plain);
  table_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
  setView(table_);
}

void AdvertiseTableController::viewDidLoad() {
  // The paged table was made before this table view existed, so it receives it here, ahead of the
  // first load.
  list_->adopt(table_);
  table_->reloadData();
  list_->loadFirstPage(PagedTable::FirstLoad::AsPulledDown);
}

std::optional<std::string> AdvertiseTableController::urlOf(int page) const {
  if (queryType_ == "City") return AdServiceUrls::getCityData(page, kPageSize);
  if (queryType_ == "Station") {
    return AdServiceUrls::getStationData(queryFilter_.StationID, page, kPageSize);
  }
  // An unknown or still empty type ends here, and the request callback then returns no request.
  return std::nullopt;
}

// Runs during construction, before the query type is set, so the callbacks capture this and read
// the type and rows when called.
PagedTable::Rows AdvertiseTableController::listRows() {
  return {.request = [this](int page) -> std::optional<PageRequests::Request> {
            const auto url = urlOf(page);
            if (!url) return std::nullopt;
            return PageRequests::Request(*url).timeout(kTimeoutSeconds).expects(PageRequests::Expects::Object);
          },
          .cell = [this](ui::TableView& table, int index) -> std::shared_ptr<ui::TableViewCell> {
            auto cell = table.dequeue<AdvertiseTableCell>(AdvertiseTableCell::kReuseIdentifier);
            if (!cell) cell = std::make_shared<AdvertiseTableCell>();
            cell->initCell(ads_.rows()[static_cast<std::size_t>(index)], {0, index},
                           std::static_pointer_cast<AdvertiseTableController>(shared_from_this()));
            // Set on every fill, so a reused row reports its clicks under the list's present type.
            cell->setQueryType(queryType_);
            return cell;
          }};
}
