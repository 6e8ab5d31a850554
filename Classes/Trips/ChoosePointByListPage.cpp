/*
 * Lists stations in a table and reports the tapped one through a callback before closing. The
 * entries in infoArray_ are either set before the page loads or fetched in viewDidLoad, and the
 * row count, the cells and the selection all read that one list. It therefore has to be filled
 * before the table reloads.
 */
#include "ChoosePointByListPage.h"

#include "BusShouCangCell.h"
#include "FavouritesAndHistories.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "OwnBackButton.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

constexpr double kBarsHeight = 20 + 44;

}  // namespace

void ChoosePointByListPage::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::whiteColor());
  setTitle(kTitle);
  OwnBackButton::install(*this, [page = weakSelf(this)] {
    if (auto self = page.lock()) self->goBackBtnPressed();
  });

  const ui::Rect area{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight};
  view()->addSubview(std::make_shared<ui::ImageView>(area));
  // Only an unset list is replaced: an empty one given by the opener has a value and stays empty.
  if (!infoArray_) infoArray_ = FavouritesAndHistories::getFavouriteStation();

  tableview_ = ListTables::clearFor(area, weakSelf(this));
  view()->addSubview(tableview_);
  tableview_->reloadData();
}

void ChoosePointByListPage::viewWillAppear(bool animated) {
  FramedPage::viewWillAppear(animated);
  NavigationBars::removeTabBar(*this);
}

void ChoosePointByListPage::goBackBtnPressed() {
  if (auto navigation = navigationController()) navigation->popViewController(true);
}

int ChoosePointByListPage::numberOfRows(ui::TableView&, int) {
  return infoArray_ ? static_cast<int>(infoArray_->size()) : 0;
}

std::shared_ptr<ui::TableViewCell> ChoosePointByListPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<BusShouCangCell>(kCellIdentifier);
  // Nothing to reuse yet, so a new cell is made under the same identifier and can be dequeued
  // later.
  if (!cell) cell = std::make_shared<BusShouCangCell>(ui::TableViewCell::Style::Default, kCellIdentifier);
  // Nothing is deleted from this list: the row's own delete button stays away.
  cell->btn()->setHidden(true);
  if (infoArray_ && indexPath.row >= 0 && indexPath.row < static_cast<int>(infoArray_->size()))
    cell->setTitle((*infoArray_)[static_cast<std::size_t>(indexPath.row)].name);
  return cell;
}

void ChoosePointByListPage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  // Deselecting comes before the checks so that the highlight fades even when the tap has no
  // effect.
  table.deselectRow(indexPath, true);
  if (!events_.stationChosen || !infoArray_ || indexPath.row < 0 ||
      indexPath.row >= static_cast<int>(infoArray_->size()))
    return;
  // A copy: the receiver may pop this page (and its entries) away.
  const FavouriteStationRecord station = (*infoArray_)[static_cast<std::size_t>(indexPath.row)];
  // The station is reported while the page is still in place; closing follows.
  events_.stationChosen(station);
  goBackBtnPressed();
}
