/*
 * Looks up the stations for the search text and lists them in a table. Loading builds the empty
 * table and posts the request; the reply fills SearchArray_, from which the table's row callbacks
 * read, and a tap hands one entry on through events_.
 */
#include "MoHuSouSuo.h"

#include "BusServiceUrls.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "RunLoop.h"
#include "ZuVoMoHuCell.h"
#include "ui/TableView.h"

void MoHuSouSuo::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  dressAsPage(kTitle);
  const ui::Rect bounds = view()->bounds();
  table_ = ListTables::clearFor(ui::Rect{0, 0, bounds.width(), bounds.height() - kListShortfall}, weakSelf(this));
  view()->addSubview(table_);
  auto page = weakSelf(this);
  // The posted task holds the tab weakly, so a tab that is gone by the next turn sends no request.
  platform::RunLoop::main().post([page] {
    if (auto self = page.lock()) self->seachTableviewing();
  });
}

void MoHuSouSuo::seachTableviewing() {
  requests_.send(PageRequests::Request(BusServiceUrls::Query_StaByStationNameOri(StationName()))
                     .timeout(kTimeout)
                     .blocking()
                     .showsOverlay(),
                 [this](const Json& reply) { stationsArrived(reply); });
}

void MoHuSouSuo::stationsArrived(const Json& reply) {
  auto stations = StationRecord::listFrom(reply);
  if (stations.empty()) return;
  // The array has to be replaced before the reload, because the row count and the cells are taken
  // from it.
  SearchArray_ = std::move(stations);
  table_->reloadData();
}

std::shared_ptr<ui::TableViewCell> MoHuSouSuo::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<ZuVoMoHuCell>(kCellIdentifier);
  if (!cell) cell = std::make_shared<ZuVoMoHuCell>(kCellIdentifier);
  if (indexPath.row >= 0 && indexPath.row < static_cast<int>(SearchArray_.size())) {
    const StationRecord& station = SearchArray_[static_cast<std::size_t>(indexPath.row)];
    cell->setStation(station.StationName.value, station.memo());
  }
  return cell;
}

std::optional<double> MoHuSouSuo::heightForRow(ui::TableView&, ui::IndexPath) { return ZuVoMoHuCell::kRowHeight; }

void MoHuSouSuo::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  // The row is checked before it is used as an index, so a row outside the current array is
  // deselected and nothing more.
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(SearchArray_.size())) return;
  // A copy: the receiver closes this page.
  const StationRecord station = SearchArray_[static_cast<std::size_t>(indexPath.row)];
  if (events_.stationChosen) events_.stationChosen(end(), station);
}
