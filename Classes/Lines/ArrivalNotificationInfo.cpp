/*
 * Turns the notification's three texts into JSON and back; both directions must use the same keys,
 * or a field reads back empty.
 */
#include "ArrivalNotificationInfo.h"

#include "RecordFields.h"

Json ArrivalNotificationInfo::toJson() const {
  return Json{{"RouteID", RouteID}, {"RouteName", RouteName}, {"StationID", StationID}};
}

ArrivalNotificationInfo ArrivalNotificationInfo::from(const Json& userInfo) {
  return {RecordFields::text(userInfo, "RouteID"), RecordFields::text(userInfo, "RouteName"),
          RecordFields::text(userInfo, "StationID")};
}
