/*
 * Shows a grouped table of two sections, the traffic counted so far and a row that sets the count
 * back. The figure is read once, when the page loads, into infoArray_, and cellForRow takes it
 * from there, so it stands still until a reset. A tap on the second section leads through
 * askReset, and only a confirmed question reaches resetStatistics.
 */
#include "LiuLiangTongJiPage.h"

#include "Console.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "OwnBackButton.h"
#include "PublicMethod.h"
#include "TrafficStatistics.h"
#include "ui/AlertView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

constexpr const char* kCellIdentifier = "CellIdentifier";
constexpr double kBarsHeight = 64;

}  // namespace

std::shared_ptr<ui::ViewController> LiuLiangTongJiPage::make(const LiuLiangTongJiPageLink&) {
  return std::make_shared<LiuLiangTongJiPage>();
}

void LiuLiangTongJiPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  OwnBackButton::install(*this, [page = weakSelf(this)] {
    if (auto alive = page.lock()) alive->goBackBtnPressed();
  });
  setTitle(kTitle);
  platform::Console::log(textValueOf(PublicMethod::getObjectForKey(TrafficStatistics::kAddedKey)));

  // Filled before the table is loaded, since the cells take their texts from this array.
  infoArray_ = {TrafficStatistics::bytesToAvaiUnit(TrafficStatistics::currentBytes()), kResetText};
  tableview_ = ListTables::clearFor(ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight},
                                    weakSelf(this), ui::TableView::Style::Grouped);
  view()->addSubview(tableview_);
  tableview_->reloadData();
}

void LiuLiangTongJiPage::goBackBtnPressed() {
  if (auto navigation = navigationController()) navigation->popViewController(true);
}

std::shared_ptr<ui::TableViewCell> LiuLiangTongJiPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  // Both sections share one identifier, so a cell may come back from the other section. Both
  // labels are therefore set each time, and the reset row clears its detail text, or an old figure
  // could remain there.
  auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Value1, kCellIdentifier);
  const bool figure = indexPath.section == 0;
  cell->textLabel()->setText(figure ? kFigureTitle : infoArray_[1]);
  cell->detailTextLabel()->setText(figure ? infoArray_[0] : "");
  return cell;
}

void LiuLiangTongJiPage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  if (indexPath.section == 1) askReset();
}

void LiuLiangTongJiPage::askReset() {
  auto alert = ui::AlertView::make("", kResetQuestion, {}, "取消", {kResetButton});
  // The alert may outlast the page, so the page is held weakly. Index 0 is taken as the cancel
  // button; any other index resets the count.
  alert->setHandler([page = weakSelf(this)](int index) {
    if (auto alive = page.lock(); alive && index != 0) alive->resetStatistics();
  });
  alert->show();
}

void LiuLiangTongJiPage::resetStatistics() {
  TrafficStatistics::reset();
  // The new figure is a fixed text and is not read back, so traffic counted after the reset does
  // not show until the page is loaded anew.
  infoArray_ = {kFigureAfterReset, kResetText};
  tableview_->reloadData();
}
