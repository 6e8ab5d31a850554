#include "HomeEntryRouter.h"

#include "PageCatalogue.h"
#include "ui/NavigationController.h"

std::optional<PageRegistry::Request> HomeEntryRouter::pageForEntry(int tag) {
  switch (tag) {
    case 100: return PageRegistry::Request{PageCatalogue::kBusPage, {{"XianLuOrZhanDian", 0}}};
    case 101: return PageRegistry::Request{PageCatalogue::kBusPage, {{"XianLuOrZhanDian", 1}}};
    case 102: return PageRegistry::Request{PageCatalogue::kBusPage, {{"XianLuOrZhanDian", 2}}};
    case 103: return PageRegistry::Request{PageCatalogue::kRoadWayPage};
    case 104: return PageRegistry::Request{PageCatalogue::kNearByBuildingPage};
    case 105: return PageRegistry::Request{PageCatalogue::kZiXunXinXi};
    case 106: return PageRegistry::Request{PageCatalogue::kMyShouCangList};
    case 107: return PageRegistry::Request{PageCatalogue::kShiWuZhaoLingListPage};
    case 108: return PageRegistry::Request{PageCatalogue::kTravellingRouteTableView};
    case 109: return PageRegistry::Request{PageCatalogue::kBancheViewController};
    case 110: return PageRegistry::Request{PageCatalogue::kSettings};
    case 112: return PageRegistry::Request{PageCatalogue::kZiXunXinXi, {{"IsJie", true}}};
    default: return std::nullopt;
  }
}

std::optional<PageRegistry::Request> HomeEntryRouter::pageForQRChoice(int buttonIndex) {
  if (buttonIndex != 0 && buttonIndex != 1) return std::nullopt;
  return PageRegistry::Request{PageCatalogue::kQRCodeViewController, {{"ShowType", buttonIndex}}};
}

bool HomeEntryRouter::open(const PageRegistry::Request& request, ui::NavigationController& navigation) {
  auto page = PageRegistry::shared().make(request);
  if (!page) return false;
  navigation.pushViewController(page, true);
  return true;
}
