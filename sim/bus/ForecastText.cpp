/*
 * Puts a count of stations and a time into the short texts riders see. A count of zero means the
 * vehicle has arrived, and then the time is ignored.
 */
#include "bus/ForecastText.h"

#include <cmath>

namespace bussim {

std::string ForecastText::stations(int stationsToGo) {
    return stationsToGo == 0 ? "已到站" : "还有" + std::to_string(stationsToGo) + "站";
}

std::string ForecastText::minutes(int stationsToGo, double secondsToArrival) {
    if (stationsToGo == 0) {
        return "车辆已进站";
    }
    // Rounds up, so 301 seconds reads as 6 minutes; 60 seconds or less gives the arriving-soon
    // text instead of a number.
    const int minutes = static_cast<int>(std::ceil(secondsToArrival / 60.0));
    return minutes <= 1 ? "即将到站" : "约" + std::to_string(minutes) + "分钟";
}

std::string ForecastText::reminder(const std::string &busName, const std::string &stationName, int stationsToGo) {
    const std::string vehicle = "(" + busName + ")";
    if (stationsToGo == 0) {
        return vehicle + "已到达" + stationName;
    }
    return vehicle + "距离" + stationName + "还有" + std::to_string(stationsToGo) + "站";
}

} // namespace bussim
