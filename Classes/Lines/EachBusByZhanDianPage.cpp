/*
 * Carries a keyword into one station search and shows the answers as table rows. The link's title
 * and keyword go into the page before it loads; loading builds the table and then sends the
 * blocking request, in that order because the answer reloads the table. A good reply ends in
 * infoArray_, which the row count, the row texts and the taps all read, so row numbers are indexes
 * into it.
 */
#include "EachBusByZhanDianPage.h"

#include "BusServiceUrls.h"
#include "ListTables.h"
#include "MlgbCell.h"
#include "OwnBackButton.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

// Taken off the screen height for the table, so a 568-point screen gives it 504 points.
constexpr double kBarsHeight = 64;

}  // namespace

std::shared_ptr<ui::ViewController> EachBusByZhanDianPage::make(const EachBusByZhanDianPageLink& link) {
  auto page = std::make_shared<EachBusByZhanDianPage>();
  page->setTitle(link.title);
  page->setKeyword(link.Keyword);
  return page;
}

void EachBusByZhanDianPage::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::whiteColor());
  // The button's action holds the page weakly: it does not keep the page alive, and a tap after
  // the page has gone does nothing.
  auto page = weakSelf(this);
  OwnBackButton::install(*this, [page] {
    if (auto self = page.lock()) self->goBackBtnPressed();
  });

  table_ = ListTables::clearFor(ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight},
                                weakSelf(this));
  view()->addSubview(table_);

  requestStations();
}

void EachBusByZhanDianPage::goBackBtnPressed() {
  if (auto navigation = navigationController()) navigation->popViewController(true);
}

void EachBusByZhanDianPage::requestStations() {
  requests_.send(PageRequests::Request(BusServiceUrls::Query_StaByStationNameOri(keyword_))
                     .timeout(kTimeout)
                     .blocking()
                     .showsOverlay(),
                 [this](const Json& reply) { stationsArrived(reply); });
}

void EachBusByZhanDianPage::stationsArrived(const Json& reply) {
  auto stations = StationRecord::listFrom(reply);
  // An empty list leaves infoArray_ and the table untouched, so only the toast appears.
  if (stations.empty()) {
    actions_.toast(kNoStationToast);
    return;
  }
  infoArray_ = std::move(stations);
  table_->reloadData();
}

std::shared_ptr<ui::TableViewCell> EachBusByZhanDianPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<MlgbCell>(kCellIdentifier);
  if (!cell) cell = std::make_shared<MlgbCell>(kCellIdentifier);
  if (indexPath.row >= 0 && indexPath.row < static_cast<int>(infoArray_.size())) {
    const StationRecord& station = infoArray_[static_cast<std::size_t>(indexPath.row)];
    cell->setTitle(station.StationName.value, station.StationMemo.value);
  }
  return cell;
}

std::optional<double> EachBusByZhanDianPage::heightForRow(ui::TableView&, ui::IndexPath) {
  return MlgbCell::kRowHeight;
}

void EachBusByZhanDianPage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  // Deselected before the range check, so the highlight goes even when the row opens nothing.
  table.deselectRow(indexPath, true);
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(infoArray_.size())) return;
  const StationRecord& station = infoArray_[static_cast<std::size_t>(indexPath.row)];
  actions_.push(EveryBusInZhanDianPageLink{.StationID = station.StationID, .title = station.StationName.value});
}
