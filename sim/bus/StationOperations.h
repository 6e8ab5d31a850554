#pragma once

#include "bus/RecordWriter.h"
#include "protocol/OperationTable.h"

namespace bussim {

// The station operations: the lines at a station with their next vehicles, station
// search by name and by code.
class StationOperations {
public:
    static constexpr std::size_t kMaxNameMatches = 100;

    StationOperations(const DemoCity &city, const RecordWriter &writer) : city_(city), writer_(writer) {}

    void addTo(OperationTable &table) const;

    Reply linesAtStation(const QueryParameters &parameters, double now) const;
    Reply linesAtMapStop(const QueryParameters &parameters, double now) const;
    Reply stationsByName(const QueryParameters &parameters) const;
    Reply stationByCode(const QueryParameters &parameters) const;

private:
    const DemoCity &city_;
    const RecordWriter &writer_;
};

} // namespace bussim
