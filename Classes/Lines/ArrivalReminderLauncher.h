#pragma once

#include "SXViewDelegate.h"

#include <memory>
#include <string>

class SXView;

// Opens an arrival-reminder panel for a line at a station, from any page
// with a reminder button. With a reminder already active the rider is
// asked first whether to end it.
class ArrivalReminderLauncher {
 public:
  static constexpr const char* kQuestionTitle = "温馨提示";
  static constexpr const char* kQuestionText = "您是否关闭已设置的到站提醒";

  // The reminder button: "是" ends the active reminder (its panel stops and
  // leaves the window) and opens the new panel; "取消" changes nothing.
  static void openReminder(const std::string& routeId, const std::string& routeName, const std::string& stationId,
                           std::weak_ptr<SXViewDelegate> delegate);
  // Puts a new panel, over the whole screen, on the application's window.
  static std::shared_ptr<SXView> showStationAlert(const std::string& routeId, const std::string& routeName,
                                                  const std::string& stationId,
                                                  std::weak_ptr<SXViewDelegate> delegate);
  // Ends the active reminder: its panel stops polling and leaves the window.
  static void endActiveReminder();
};
