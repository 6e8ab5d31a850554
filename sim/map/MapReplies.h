#pragma once

#include "geo/GeoPoint.h"
#include "protocol/Reply.h"
#include "protocol/SimJson.h"

#include <optional>
#include <string>

namespace bussim {

// Pieces every reply of the map kit's side is written with.
class MapReplies {
public:
    // A point as the map kit writes it: [longitude, latitude].
    static Json pointOf(const GeoPoint &point);
    // A JSON error object with an HTTP status.
    static Reply error(int status, const std::string &message);
    // True for a latitude and a longitude that are given and on the earth.
    static bool isCoordinate(std::optional<double> latitude, std::optional<double> longitude);
};

} // namespace bussim
