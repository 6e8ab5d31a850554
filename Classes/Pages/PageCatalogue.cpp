#include "PageCatalogue.h"

#include "BusPage.h"
#include "EachBusListPage.h"
#include "EachBusMapPage.h"
#include "EveryBusInZhanDianPage.h"
#include "PageRegistry.h"
#include "RightMenuViewController.h"
#include "RouteSchedulePage.h"

// A page's maker takes its link (PageLinks.h) and sets the page up from it:
//   registry.add<BusPageLink>([](const BusPageLink& link) {
//     auto page = std::make_shared<BusPage>();
//     page->setXianLuOrZhanDian(link.XianLuOrZhanDian);
//     return page;
//   });
void PageCatalogue::registerAll(PageRegistry& registry) {
  registry.add<EachBusListPageLink>(&EachBusListPage::make);
  registry.add<EveryBusInZhanDianPageLink>(&EveryBusInZhanDianPage::make);
  registry.add<RouteSchedulePageLink>(&RouteSchedulePage::make);
  registry.add<EachBusMapPageLink>(&EachBusMapPage::make);
  registry.add<RightMenuViewControllerLink>(
      [](const RightMenuViewControllerLink&) { return std::make_shared<RightMenuViewController>(); });
  registry.add<BusPageLink>(&BusPage::make);
}
