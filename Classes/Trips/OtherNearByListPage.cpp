/*
 * Shows a fixed vector of entries as a table. Rows, selection and the shared text all read
 * poiList_, so replacing it changes all three, but the rows need a reload to show it. The inputs
 * are set first, viewDidLoad() then builds and wires the table, and a tap reports the entry and
 * pops the page.
 */
#include "OtherNearByListPage.h"

#include "ListTables.h"
#include "NavigationBars.h"
#include "NearbyEntryTexts.h"
#include "OtherNeraByCell.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"

std::shared_ptr<ui::ViewController> OtherNearByListPage::make(const OtherNearByListPageLink& link) {
  auto page = std::make_shared<OtherNearByListPage>();
  std::vector<NearbyEntry> places;
  for (const NearbyEntry& place : link.poiList) {
    // For a link of kind 1, places of kinds 0, 1 and 1 leave two rows.
    if (place.kind() == link.busOrICOrCycle) places.push_back(place);
  }
  page->setPoiList(std::move(places));
  page->setBusOrICOrCycle(link.busOrICOrCycle);
  return page;
}

void OtherNearByListPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
  // The list holds the whole answer: reaching its end asks for nothing.
  auto table = frame_.buildList(SearchListFrame::belowTheBars(), nullptr);
  frame_.setCanLoadMore(false);
  ListTables::wire(*table, weakSelf(this));
  table->reloadData();
  // The closure holds the page weakly: a shared pointer kept by the page's own frame would keep
  // the page alive for good. Once the page is gone it gives an empty text.
  auto page = weakSelf(this);
  frame_.goSet([page] {
    auto self = page.lock();
    return self ? self->shareText() : std::string();
  });
}

void OtherNearByListPage::didReversePoiQueryResult(std::vector<NearbyEntry> entries) {
  setPoiList(std::move(entries));
  // Without a table yet, the new entries wait for the reload in viewDidLoad().
  if (frame_.table()) frame_.table()->reloadData();
}

std::string OtherNearByListPage::shareText() const { return NearbyEntryTexts::shareText(poiList_, busOrICOrCycle_); }

// The pointer leads into poiList_ and is valid only until that list is replaced.
const NearbyEntry* OtherNearByListPage::entryAt(int row) const {
  if (row < 0 || row >= static_cast<int>(poiList_.size())) return nullptr;
  return &poiList_[static_cast<std::size_t>(row)];
}

std::shared_ptr<ui::TableViewCell> OtherNearByListPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<OtherNeraByCell>(kCellIdentifier);
  if (!cell) cell = std::make_shared<OtherNeraByCell>(kCellIdentifier);
  // Row 0 is shown as number 1.
  if (const NearbyEntry* entry = entryAt(indexPath.row)) cell->setLineNum(indexPath.row + 1, *entry);
  return cell;
}

void OtherNearByListPage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  const NearbyEntry* entry = entryAt(indexPath.row);
  if (!entry) return;
  // The page stays alive until it has popped itself, whatever the delegate does.
  auto keepAlive = shared_from_this();
  // The delegate is called before the pop, while the list still holds the entry. If the delegate
  // is gone, the page closes all the same.
  if (auto delegate = delegate_.lock()) delegate->setOtherPoinOnMap(entry);
  if (auto navigation = navigationController()) navigation->popViewController(true);
}
