#pragma once

#include "Value.h"

#include <string>

namespace ui {

// A notification the application schedules for itself. The fire date is a
// time on the main run loop's clock.
struct LocalNotification {
  double fireDate = 0;
  std::string alertBody;
  std::string alertAction;
  std::string soundName;
  int applicationIconBadgeNumber = 0;
  Json userInfo = Json::object();
};

}  // namespace ui
