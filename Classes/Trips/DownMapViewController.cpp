/*
 * Shows a two-row menu and passes the choice on as a number. The selected row's index becomes the
 * detail page's tag, which decides the package that page starts. The texts come from the detail
 * page's constant and from the configuration, read each time a cell is filled.
 */
#include "DownMapViewController.h"

#include "Config.h"
#include "DownMapDetViewController.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

constexpr double kBarsHeight = 64;
constexpr const char* kCellIdentifier = "DownMapCell";

}  // namespace

std::shared_ptr<ui::ViewController> DownMapViewController::make(const DownMapViewControllerLink&) {
  return std::make_shared<DownMapViewController>();
}

void DownMapViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBar(*this, kTitle);
  setTitle(kTitle);
  aTabelView_ = std::make_shared<ui::TableView>(
      ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight}, ui::TableView::Style::Plain);
  aTabelView_->setBackgroundColor(ui::Color::clearColor());
  aTabelView_->setTableFooterView(std::make_shared<ui::View>());
  ListTables::wire(*aTabelView_, weakSelf(this));
  view()->addSubview(aTabelView_);
  aTabelView_->reloadData();
}

// Fixed at two, matching the two tags the detail page acts on.
int DownMapViewController::numberOfRows(ui::TableView&, int) { return 2; }

std::shared_ptr<ui::TableViewCell> DownMapViewController::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Value1, kCellIdentifier);
  // Font and text are set on new and reused cells alike, so a reused cell never keeps the other
  // row's name.
  cell->textLabel()->setFont(ui::Font::system(12));
  cell->textLabel()->setText(indexPath.row == 0 ? DownMapDetViewController::kBasePackageName
                                                : textValueOf(Config::sharedConfig().ChooseCity()));
  return cell;
}

void DownMapViewController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
  auto detail = std::make_shared<DownMapDetViewController>();
  // Set before the push, as the detail page reads its tag while loading. Reordering the rows here
  // would make them start the wrong package.
  detail->setTags(indexPath.row);
  // Outside a navigation controller the tap has no effect.
  if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}
