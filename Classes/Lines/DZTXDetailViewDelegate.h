#pragma once

#include <string>

// The station page's side of the open row: the row's three buttons.
class DZTXDetailViewDelegate {
 public:
  virtual ~DZTXDetailViewDelegate() = default;
  // 到站提醒: the line, its name and the station.
  virtual void daoZhanTiXing(const std::string& routeId, const std::string& routeName, const std::string& station) = 0;
  // 查看路线: the line, the station's name and id, the line's name.
  virtual void ChaKanXianLu(const std::string& routeId, const std::string& showTitle, const std::string& showId,
                            const std::string& title) = 0;
  // 刷新: the row's section index.
  virtual void shuaXin(int section) = 0;
};
