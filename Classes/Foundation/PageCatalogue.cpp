#include "PageCatalogue.h"

#include "PageRegistry.h"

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
//   every other page       nothing
void PageCatalogue::registerAll(PageRegistry& /*registry*/) {}
