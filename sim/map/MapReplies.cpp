/*
 * Shared helpers that write points and errors and check coordinates.
 */
#include "map/MapReplies.h"

#include <cmath>

namespace bussim {

Json MapReplies::pointOf(const GeoPoint &point) { return Json::array({point.longitude, point.latitude}); }

Reply MapReplies::error(int status, const std::string &message) {
    Reply reply = Reply::json(Json{{"error", message}});
    reply.status = status;
    return reply;
}

bool MapReplies::isCoordinate(std::optional<double> latitude, std::optional<double> longitude) {
    // Both optionals are tested before they are read. The limits themselves pass, and NaN fails
    // the comparisons.
    return latitude && longitude && std::abs(*latitude) <= 90 && std::abs(*longitude) <= 180;
}

} // namespace bussim
