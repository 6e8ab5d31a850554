/*
 * Finds the points of one kind inside a circle given by the request and lists them nearest first.
 * The operations named after a kind and the one that takes a category name all end in around(),
 * which reads the circle and hands it to stations() or servicePoints(). Both of these leave the
 * search to the nearest() template and then write their own fields. A circle that cannot be read
 * gives an empty array, just as a search without hits does.
 */
#include "bus/NearbyOperations.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace bussim {
namespace {

// The longest search radius in metres. A larger request is cut down to it, not refused: 80000
// searches 50000.
constexpr double kLargestRange = 50000;

// Indexes of the points inside the circle, nearest first, at most `limit`.
template <typename Points, typename PositionOf>
std::vector<std::size_t> nearest(const Points &points, PositionOf positionOf, const GeoPoint &centre, double metres,
                                 std::size_t limit) {
    // The distance comes first in the pair, so the plain sort orders by distance and settles ties
    // by index, which keeps the order the same from one call to the next.
    std::vector<std::pair<double, std::size_t>> found;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double distance = centre.metresTo(positionOf(points[i]));
        // A point exactly on the edge counts as inside.
        if (distance <= metres) {
            found.emplace_back(distance, i);
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::size_t> indexes;
    // The limit is applied after sorting, so the points dropped are the farthest ones.
    for (std::size_t i = 0; i < found.size() && i < limit; ++i) {
        indexes.push_back(found[i].second);
    }
    return indexes;
}

// Keeps the key in the record when the text is absent; a text that is present but empty stays an
// empty string.
Json textOrNull(const std::optional<std::string> &text) {
    return text ? Json(*text) : Json(nullptr);
}

} // namespace

void NearbyOperations::addTo(OperationTable &table) const {
    table["Query_NearbyStatInfo"] = [this](const QueryParameters &p, const RequestContext &) { return around(Kind::Stations, p); };
    table["Query_NearbyICInfo"] = [this](const QueryParameters &p, const RequestContext &) { return around(Kind::IcPoints, p); };
    table["Query_NearbyHireCycleInfo"] = [this](const QueryParameters &p, const RequestContext &) {
        return around(Kind::BikePoints, p);
    };
    table["Query_NearInfo"] = [this](const QueryParameters &p, const RequestContext &) { return byCategoryName(p); };
}

std::optional<double> NearbyOperations::degrees(const QueryParameters &parameters, const std::string &name) {
    // A value of 11878000 becomes 118.78, while 118.78 is used as it is. Each coordinate is judged
    // by itself, so a request may mix the two forms.
    const auto value = parameters.number(name);
    if (!value) {
        return std::nullopt;
    }
    // Whole numbers of 1/100000 degree come without a point and far above 360.
    return std::fabs(*value) > 1000 ? *value / 100000.0 : *value;
}

std::optional<NearbyOperations::Circle> NearbyOperations::circleOf(const QueryParameters &parameters) {
    const auto longitude = degrees(parameters, "Longitude");
    const auto latitude = degrees(parameters, "Latitude");
    const auto range = parameters.number("Range");
    // Zero is a valid coordinate but not a valid range, so only the range is checked for its sign.
    if (!longitude || !latitude || !range || *range <= 0) {
        return std::nullopt;
    }
    // GeoPoint takes the longitude first; swapping the two would still compile.
    return Circle{GeoPoint{*longitude, *latitude}, std::min(*range, kLargestRange)};
}

Reply NearbyOperations::around(Kind kind, const QueryParameters &parameters) const {
    const auto circle = circleOf(parameters);
    if (!circle) {
        return Reply::json(Json::array());
    }
    return Reply::json(kind == Kind::Stations ? stations(*circle) : servicePoints(kind, *circle));
}

Reply NearbyOperations::byCategoryName(const QueryParameters &parameters) const {
    const std::string name = parameters.value("pname");
    // The name must match exactly. Any other name gives an empty array without the circle being
    // read.
    if (name == "公交站点") {
        return around(Kind::Stations, parameters);
    }
    if (name == "IC卡充值点") {
        return around(Kind::IcPoints, parameters);
    }
    if (name == "自行车租赁") {
        return around(Kind::BikePoints, parameters);
    }
    return Reply::json(Json::array());
}

Json NearbyOperations::stations(const Circle &circle) const {
    Json list = Json::array();
    const auto positionOf = [](const Station &station) { return station.position; };
    // The results are indexes into the list passed in, so they must be used on that same list.
    for (std::size_t i : nearest(city_.stations, positionOf, circle.centre, circle.metres, kMaxResults)) {
        const Station &station = city_.stations[i];
        list.push_back(Json{{"StationID", station.id},
                            {"StationName", station.name},
                            {"StationMemo", station.memo.empty() ? Json(nullptr) : Json(station.memo)},
                            {"StationPostion", RecordWriter::position(station.position)}});
    }
    return list;
}

Json NearbyOperations::servicePoints(Kind kind, const Circle &circle) const {
    // Any kind other than IcPoints is read as bicycles here; around() makes sure that Stations
    // never gets this far.
    const std::vector<ServicePoint> &points = kind == Kind::IcPoints ? city_.icPoints : city_.bikePoints;
    const auto positionOf = [](const ServicePoint &point) { return point.position; };
    Json list = Json::array();
    for (std::size_t i : nearest(points, positionOf, circle.centre, circle.metres, kMaxResults)) {
        const ServicePoint &point = points[i];
        // The two kinds use different field names, and only the bicycle record carries a memo.
        if (kind == Kind::IcPoints) {
            list.push_back(Json{{"ICPosName", point.name},
                                {"Address", textOrNull(point.address)},
                                {"ICPosition", RecordWriter::position(point.position)}});
        } else {
            list.push_back(Json{{"HireCycleName", point.name},
                                {"HireCycleMemo", textOrNull(point.memo)},
                                {"Address", textOrNull(point.address)},
                                {"HireCyclePosition", RecordWriter::position(point.position)}});
        }
    }
    return list;
}

} // namespace bussim
