/*
 * Holds the tips as constant text and splits an item into its icon and its paragraph. tipsFor
 * hands out the items of a screen unsplit, and the caller passes each one to iconOf and textOf.
 */
#include "TipsCatalogue.h"

#include <map>

std::vector<std::string> TipsCatalogue::tipsFor(const std::string& key) {
  // Built once, on the first call, and shared by later calls. Each item needs its "|" even without
  // an icon, as the first one separates the two parts.
  static const std::map<std::string, std::vector<std::string>> kTips = {
      {"tipsstationlist",
       {"|车辆到站时间预测的刷新频率默认为10s，可在系统设置中修改，只刷新当前站点的信息。",
        "station.png|点击电子站牌显示经过该站点的所有公交线路及其实时车辆信息。",
        "lineschedule_btn.png|到站提醒的声音可在系统设置中修改成自定义的手机铃声。",
        "map_btn.png|线路地图可以提供完整的线路、车辆、站点位置信息。"}},
      {"tipsstationinfo", {"|车辆到站时间刷新频率在系统设置修改，默认为10s，只刷当前线路的电子站牌信息。"}},
      {"tipsroudplandetail",
       {"|点击站点名称可显示该站点的电子站牌。", "map_btn.png|点击地图按钮可在地图上查看公交换乘及步行线路。"}},
      {"tipsroudplan",
       {"export_btn.png|点击可用“较快捷”、“少换乘”、“少步行”三个选项，对导乘方案进行筛选。",
        "|点击方案可显示方案详情。", "slide.png|方案详情中通过手指左右滑动可在不同方案间切换。"}},
      {"tipsfavorites", {"slide.png|左右滑动可删除收藏的信息。"}},
      {"tipsMore",
       {"|离线地图可帮您减少访问流量，需在系统设置中下载后使用。",
        "favorites_btn.png|我的收藏中包含收藏的导乘方案、线路站点、咨讯消息，可通过左右滑动对收藏的信息进行删除。",
        "|系统设置中可以设置到站提醒方式、实时公交刷新时间、周边搜索默认距离及下载离线地图。",
        "|车辆到站时间预测的刷新频率默认为10s，可在系统设置中修改，只刷新当前站点的信息。",
        "station.png|在线路信息中点击电子站牌，可显示经过该站点的所有公交线路信息及实时车辆信息。",
        "lineschedule_btn.png|到站提醒的声音可系统设置中修改成自定义的手机铃声。",
        "|线路查询、导乘可切换至地图上显示车辆、站点及线路信息。",
        "slide.png|在收藏记录上左右滑动可出现删除按钮。",
        "export_btn.png|导乘方案中点击可用“较快捷”、“少换乘”、“少步行”三个选项，可以对导乘方案进行筛选，点击方案进入方案详情，方案详情中左右滑动可不同方案间切换。",
        "map_btn.png|导乘方案详情页面中点击站点名称可显示该站点的电子站牌，点击地图按钮可在地图查看公交换乘及步行线路。",
        "slide.png|资讯详情中通过左右滑动查看其他的资讯消息。",
        "map_btn.png|线路地图可以提供完整的线路、车辆、站点位置信息。"}},
  };
  // An unknown key gives an empty list, not an error.
  const auto found = kTips.find(key);
  return found == kTips.end() ? std::vector<std::string>{} : found->second;
}

// An item starting with "|" gives an empty icon name. Without a bar, find returns npos and the
// whole item comes back.
std::string TipsCatalogue::iconOf(const std::string& item) { return item.substr(0, item.find('|')); }

std::string TipsCatalogue::textOf(const std::string& item) {
  const auto bar = item.find('|');
  // For "slide.png|text" the bar is at 9, so the paragraph starts at 10.
  return bar == std::string::npos ? item : item.substr(bar + 1);
}
