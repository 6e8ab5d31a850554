/*
 * Maps entry tags and QR sheet buttons to page links, and pushes the page for a link through the
 * page registry; a choice may be empty, so callers check it before open.
 */
#include "HomeEntryRouter.h"

#include "PageRegistry.h"

std::optional<PageLink> HomeEntryRouter::pageForEntry(int tag) {
  switch (tag) {
    case 100: return BusPageLink{.XianLuOrZhanDian = 0};
    case 101: return BusPageLink{.XianLuOrZhanDian = 1};
    case 102: return BusPageLink{.XianLuOrZhanDian = 2};
    case 103: return RoadWayPageLink{};
    case 104: return NearByBuildingPageLink{};
    case 105: return ZiXunXinXiLink{};
    case 106: return MyShouCangListLink{};
    case 107: return ShiWuZhaoLingListPageLink{};
    case 108: return TravellingRouteTableViewLink{};
    case 109: return BancheViewControllerLink{};
    case 110: return SettingsLink{};
    // The same page as entry 105, told apart by IsJie alone.
    case 112: return ZiXunXinXiLink{.IsJie = true};
    default: return std::nullopt;
  }
}

std::optional<PageLink> HomeEntryRouter::pageForQRChoice(int buttonIndex) {
  // The index goes on as ShowType unchanged, so other values stop here.
  if (buttonIndex != 0 && buttonIndex != 1) return std::nullopt;
  return QRCodeViewControllerLink{.ShowType = buttonIndex};
}

bool HomeEntryRouter::open(const PageLink& link, ui::NavigationController& navigation) {
  return PageRegistry::shared().push(link, &navigation);
}
