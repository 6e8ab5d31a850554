#pragma once

#include <string>

// The host of a line-at-station row: what its two buttons ask for.
class EachBusInZhanDianCellDelegate {
 public:
  virtual ~EachBusInZhanDianCellDelegate() = default;
  // 查看路线: the line.
  virtual void ChaKanXianLu(const std::string& routeId) = 0;
  // 到站提醒: the line, its name and the station.
  virtual void daoZhanTiXing(const std::string& routeId, const std::string& routeName,
                             const std::string& stationId) = 0;
};
