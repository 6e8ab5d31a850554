#pragma once

#include "bus/RecordWriter.h"
#include "bus/VehicleTracker.h"
#include "protocol/OperationTable.h"

#include <optional>

namespace bussim {

// The live operations about vehicles: counts per station of a direction, vehicle
// positions, the arrival reminder's poll, one vehicle's state and photo.
class RealtimeOperations {
public:
    RealtimeOperations(const DemoCity &city, const VehicleTracker &tracker, const RecordWriter &writer)
        : city_(city), tracker_(tracker), writer_(writer) {}

    void addTo(OperationTable &table) const;

    Reply stationCounts(const QueryParameters &parameters, double now) const;
    Reply vehiclePositions(const QueryParameters &parameters, double now) const;
    Reply arrivalPoll(const QueryParameters &parameters, double now) const;
    Reply vehicleState(const QueryParameters &parameters, double now) const;
    Reply vehicleNames(const QueryParameters &parameters) const;
    Reply vehiclePhoto(const QueryParameters &parameters, const std::string &baseUrl) const;

    // The reminder's answer while no vehicle qualifies.
    static Json noVehicle();

private:
    const Segment *findSegment(const Line &line, const std::string &segmentId) const;
    std::optional<Approach> nearestQualifying(const Line &line, int station, long long preStations,
                                              const std::string &vehicleNumber, double now) const;
    static bool matchesNumber(const Vehicle &vehicle, const std::string &number);

    const DemoCity &city_;
    const VehicleTracker &tracker_;
    const RecordWriter &writer_;
};

} // namespace bussim
