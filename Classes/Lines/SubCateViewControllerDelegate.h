#pragma once

#include <string>

#include "LineStationRecord.h"
#include "RealtimeBusRecord.h"

// The line page as its station panel sees it: the line and direction the
// panel acts on, the buttons the page carries out for the panel's own
// station, and the vehicle photo.
class SubCateViewControllerDelegate {
 public:
  virtual ~SubCateViewControllerDelegate() = default;
  virtual const std::string& routeID() const = 0;
  virtual const std::string& routeName() const = 0;
  virtual const std::string& segmentID() const = 0;
  virtual const std::string& segmentName() const = 0;
  // 电子站牌 (31), 刷新 (33) and 附近 (35), for the station of the panel
  // that sent them.
  virtual void subCateBtnAction(int tag, const LineStationRecord& station) = 0;
  virtual void lookImageActionWithDic(const RealtimeBusRecord& vehicle, const std::string& segmentId) = 0;
};
