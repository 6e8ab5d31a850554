#include "PageCatalogue.h"

#include "EveryBusInZhanDianPage.h"
#include "PageRegistry.h"
#include "RightMenuViewController.h"

// Each page registers here with the options it reads, for example:
//   registry.add(kBusPage, [](const Json& options) {
//     auto page = std::make_shared<BusPage>();
//     page->setXianLuOrZhanDian(static_cast<int>(options.value("XianLuOrZhanDian", 0)));
//     return page;
//   });
// Options the shell passes:
//   BusPage                {"XianLuOrZhanDian": 0 | 1 | 2}
//   ZiXunXinXi             {"IsJie": true} for the festival news, else nothing
//   QRCodeViewController   {"ShowType": 0 | 1}
//   EachBusListPage        {"ShowTitle", "Showid", "title", "RouteID", "SegmentID",
//                           "SegmentName"}, applied by the page's setters in this order
//   AdvertisingDetail      {"ContentDict": the item shown, "InfoArray": the items to page
//                           through, "CurrentIndex": where to start}
//   EveryBusInZhanDianPage {"StationID", "title"}
//   ZiXunXinXi             {"RouteID", "StationID"} for a line's or a station's notices
//   TravellingRouteTableView {"Text"}: the prefilled subject
//   every other page       nothing
void PageCatalogue::registerAll(PageRegistry& registry) {
  registry.add(EveryBusInZhanDianPage::kClassName, &EveryBusInZhanDianPage::make);
  registry.add(kRightMenuViewController, [](const Json&) { return std::make_shared<RightMenuViewController>(); });
}
