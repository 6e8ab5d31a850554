/*
 * Shows the rows that NearbyPlacePages holds and passes requests for more on to it. The opener
 * sets keyword, area and first rows; viewDidLoad hands keyword and area over, builds the list and
 * sends a request, and the reload callback redraws the table. Table methods and share text read
 * the same rows, so they agree on order and numbering.
 */
#include "SearchListPage.h"

#include "ConfiguredMapCentre.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "NearbyPlacePages.h"
#include "SearchListCell.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"

std::shared_ptr<ui::ViewController> SearchListPage::make(const SearchListPageLink& link) {
  auto page = std::make_shared<SearchListPage>();
  page->setSearchKeyword(link.searchKeyword);
  return page;
}

// The callback uses the table without a check, so it must not run before viewDidLoad has built the
// list.
SearchListPage::SearchListPage() {
  pages_ = std::make_shared<NearbyPlacePages>(*this, frame_, [this] { frame_.table()->reloadData(); });
}

SearchListPage::~SearchListPage() = default;

void SearchListPage::setPoiList(std::vector<mapkit::PoiInfo> places) { pages_->setRows(std::move(places)); }

const std::vector<mapkit::PoiInfo>& SearchListPage::poiList() const { return pages_->rows(); }

int SearchListPage::curPage() const { return pages_->curPage(); }

void SearchListPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
  // Keyword and area are handed over once, ahead of the first request; a keyword set later would
  // change the share text but not the search.
  pages_->setKeyword(searchKeyword_);
  pages_->setArea(searchCenter_.value_or(ConfiguredMapCentre::coordinate()), searchRadius_);
  auto page = weakSelf(this);
  // The page owns the frame that leads to this callback, so it is captured weakly to avoid a
  // cycle.
  auto table = frame_.buildList(SearchListFrame::belowTheBars(), [page] {
    if (auto self = page.lock()) self->loadMoreData();
  });
  ListTables::wire(*table, weakSelf(this));
  // The page hears its searches only while shown; the first one is answered
  // after the page has appeared.
  loadMoreData();
  frame_.goSet([page] {
    auto self = page.lock();
    return self ? self->shareText() : std::string();
  });
}

void SearchListPage::viewWillAppear(bool animated) {
  FramedPage::viewWillAppear(animated);
  // Paired with the listen(false) in viewWillDisappear, so a page covered by another stops
  // listening until it shows again.
  pages_->listen(true);
}

void SearchListPage::viewWillDisappear(bool animated) {
  FramedPage::viewWillDisappear(animated);
  pages_->listen(false);
}

void SearchListPage::loadMoreData() { pages_->loadMoreData(); }

std::string SearchListPage::shareText() const {
  std::vector<SearchListFrame::ShareItem> items;
  for (const auto& place : pages_->rows()) items.push_back({place.name, place.address});
  return SearchListFrame::shareText("在附近找 " + searchKeyword_ + "：", items);
}

int SearchListPage::numberOfRows(ui::TableView&, int) { return static_cast<int>(pages_->rows().size()); }

std::shared_ptr<ui::TableViewCell> SearchListPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<SearchListCell>(kCellIdentifier);
  if (!cell) cell = std::make_shared<SearchListCell>(kCellIdentifier);
  const auto& rows = pages_->rows();
  // Row 0 gets number 1 and with it the first pin. For a row outside the list the cell is returned
  // unfilled, and a reused one keeps its earlier text.
  if (indexPath.row >= 0 && indexPath.row < static_cast<int>(rows.size()))
    cell->setLineNum(indexPath.row + 1, rows[static_cast<std::size_t>(indexPath.row)]);
  return cell;
}

void SearchListPage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  const auto& rows = pages_->rows();
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows.size())) return;
  // Copied, since the delegate may cause the rows to be replaced, which would leave a reference
  // dangling.
  const mapkit::PoiInfo place = rows[static_cast<std::size_t>(indexPath.row)];
  // The delegate is held weakly; when it is gone the list still closes.
  if (auto delegate = delegate_.lock()) delegate->setPoinOnMap(place);
  if (auto navigation = navigationController()) navigation->popViewController(true);
}
