#pragma once

#include "bus/RecordWriter.h"
#include "protocol/OperationTable.h"

namespace bussim {

// The whole-line operations: the list of lines, a line's directions and stations,
// its timetable.
class LineOperations {
public:
    LineOperations(const DemoCity &city, const RecordWriter &writer) : city_(city), writer_(writer) {}

    void addTo(OperationTable &table) const;

    Reply allRoutes() const;
    Reply routeStations(const QueryParameters &parameters) const;
    Reply timetable(const QueryParameters &parameters) const;

private:
    static Json departures(const Segment &segment);
    static std::string directionText(const Segment &segment);

    const DemoCity &city_;
    const RecordWriter &writer_;
};

} // namespace bussim
