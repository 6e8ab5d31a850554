/*
 * Loads the vehicle types once when the view loads and shows them in a table. The reply fills
 * dataArr_, which the row count, the cells and the taps all read by row index. A tap turns its
 * record into a link to the request form.
 */
#include "CheLiangTypeViewController.h"

#include "BusServiceUrls.h"
#include "CharterTypeChoice.h"
#include "CheLiangTypeCell.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "ui/TableView.h"

std::shared_ptr<ui::ViewController> CheLiangTypeViewController::make(const CheLiangTypeViewControllerLink&) {
  return std::make_shared<CheLiangTypeViewController>();
}

void CheLiangTypeViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
  setTitle(kTitle);
  table_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableView::Style::Plain);
  table_->setBackgroundColor(ui::Color::clearColor());
  ListTables::wire(*table_, weakSelf(this));
  // No separator lines after the last row.
  table_->setTableFooterView(std::make_shared<ui::View>());
  view()->addSubview(table_);
  // Asked for last, because the reply handler uses table_, which must exist by then.
  request();
}

void CheLiangTypeViewController::request() {
  requests_.send(PageRequests::Request(BusServiceUrls::Query_GetContractBusType())
                     .timeout(kTimeout)
                     .expects(PageRequests::Expects::Array),
                 [this](const Json& reply) {
                   // The records are replaced as a whole before the reload, since the table then
                   // asks numberOfRows and cellForRow, which read them.
                   dataArr_ = BusTypeRecord::listFrom(reply);
                   table_->reloadData();
                 });
}

std::shared_ptr<ui::TableViewCell> CheLiangTypeViewController::cellForRow(ui::TableView& table,
                                                                          ui::IndexPath indexPath) {
  auto cell = table.dequeue<CheLiangTypeCell>(CheLiangTypeCell::kReuseIdentifier);
  if (!cell) cell = std::make_shared<CheLiangTypeCell>();
  // An index outside the list still returns a cell, only without filling it, so dataArr_ is never
  // read past its end.
  if (indexPath.row >= 0 && indexPath.row < static_cast<int>(dataArr_.size())) {
    cell->initWithDic(dataArr_[static_cast<std::size_t>(indexPath.row)]);
  }
  return cell;
}

std::optional<double> CheLiangTypeViewController::heightForRow(ui::TableView&, ui::IndexPath) {
  return CheLiangTypeCell::kRowHeight;
}

void CheLiangTypeViewController::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  // Deselecting comes before the range check, so the row loses its highlight even when nothing
  // opens.
  table.deselectRow(indexPath, false);
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(dataArr_.size())) return;
  actions_.push(CharterTypeChoice::fromTypeList(dataArr_[static_cast<std::size_t>(indexPath.row)]));
}
