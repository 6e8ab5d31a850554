#pragma once

#include <string>

namespace bussim {

// The service's free texts about a vehicle coming to a station.
class ForecastText {
public:
    // "还有3站", or "已到站" when the vehicle stands at the station.
    static std::string stations(int stationsToGo);
    // "约6分钟", "即将到站", or "车辆已进站" when the vehicle stands at the station.
    static std::string minutes(int stationsToGo, double secondsToArrival);
    // The reminder's text: "(苏A12345)距离凤凰公园还有2站".
    static std::string reminder(const std::string &busName, const std::string &stationName, int stationsToGo);
};

} // namespace bussim
