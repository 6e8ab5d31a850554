#pragma once

#include "bus/RecordWriter.h"
#include "protocol/OperationTable.h"

#include <optional>

namespace bussim {

// Searches around a point: bus stations, IC-card top-up points, bicycle rental points.
class NearbyOperations {
public:
    static constexpr std::size_t kMaxResults = 50;

    explicit NearbyOperations(const DemoCity &city) : city_(city) {}

    void addTo(OperationTable &table) const;

    enum class Kind { Stations, IcPoints, BikePoints };
    Reply around(Kind kind, const QueryParameters &parameters) const;
    // The typed-category search: the kind is named by "pname".
    Reply byCategoryName(const QueryParameters &parameters) const;

private:
    struct Circle {
        GeoPoint centre;
        double metres = 0;
    };
    static std::optional<Circle> circleOf(const QueryParameters &parameters);
    static std::optional<double> degrees(const QueryParameters &parameters, const std::string &name);
    Json stations(const Circle &circle) const;
    Json servicePoints(Kind kind, const Circle &circle) const;

    const DemoCity &city_;
};

} // namespace bussim
