#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AdRecord.h"
#include "Coordinate2D.h"
#include "PageLinks.h"

namespace ui {
class AlertView;
class NavigationController;
}  // namespace ui

// What an ad's phone and address buttons do, for the ad rows and the ad
// detail alike: call the advertiser after asking, or open the transit plans
// from the rider's last known position to the advertiser.
class AdvertiserContact {
 public:
  static constexpr const char* kCallTitle = "拨打电话";
  static constexpr const char* kCallMessage = "您确定要拨打当前的服务电话吗？";
  static constexpr const char* kCancel = "取消";
  static constexpr const char* kConfirm = "确定";
  static constexpr const char* kNoPositionToast = "请您先进入地图开启定位";
  static constexpr const char* kMyPosition = "我的位置";

  // Asks whether to call; on "确定" dials the ad's number when it has one
  // and then runs `confirmed` (the click report) either way. "取消" does
  // nothing.
  static std::shared_ptr<ui::AlertView> askToCall(const AdRecord& ad, std::function<void()> confirmed);

  // Opens the plan list to the advertiser on the application's main
  // navigation stack. Whether the click is to be reported: not when no
  // position is known (the toast says so); yes when the ad has no position
  // (nothing opens) or the plans were asked for.
  static bool routeTo(const AdRecord& ad);

  // The plan list's link from a position to the ad.
  static BusroutesPageLink routeLink(const AdRecord& ad, Coordinate2D from);

  // The content stack of the side-menu container; without one (a bare
  // window), the window's own navigation stack.
  static std::shared_ptr<ui::NavigationController> mainNavigation();
};
