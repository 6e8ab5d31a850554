/*
 * Wraps an ad list from the page registry in a page of its own. make() hands over station and
 * title first, and viewDidLoad then requests the list with that station as its filter. The station
 * must therefore be set before the view loads; a later setStationID does not reach the list.
 */
#include "StationAdvertiseViewController.h"

#include "NavigationBars.h"
#include "PageRegistry.h"
#include "ui/Window.h"

namespace {

constexpr double kBarsHeight = 64;

}  // namespace

std::shared_ptr<ui::ViewController> StationAdvertiseViewController::make(
    const StationAdvertiseViewControllerLink& link) {
  auto page = std::make_shared<StationAdvertiseViewController>();
  page->setStationID(link.StationID);
  page->setTitle(link.title);
  return page;
}

void StationAdvertiseViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  // An empty title text keeps the title the opener gave.
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, "");

  const double height = ui::Window::kScreenHeight - kBarsHeight;
  auto container = std::make_shared<ui::View>(ui::Rect{0, 0, ui::Window::kScreenWidth, height});
  view()->addSubview(container);

  advertiseTableController_ = PageRegistry::shared().make(
      AdvertiseTableControllerLink{.QueryType = "Station", .QueryFilter = {.StationID = stationID_}});
  // Without a list controller the page keeps its bar and an empty container, and
  // tableViewAdvertise() stays null.
  if (!advertiseTableController_) return;
  tableViewAdvertise_ = advertiseTableController_->view();
  // The list ends where the page does, under the bars.
  tableViewAdvertise_->setFrame({0, 0, ui::Window::kScreenWidth, height});
  tableViewAdvertise_->setBackgroundColor(ui::Color::clearColor());
  container->addSubview(tableViewAdvertise_);
}
