#pragma once

#include "bus/AppOperations.h"
#include "bus/CharterOperations.h"
#include "bus/FeedbackBook.h"
#include "bus/FeedbackOperations.h"
#include "bus/LineOperations.h"
#include "bus/NearbyOperations.h"
#include "bus/NewsOperations.h"
#include "bus/RealtimeOperations.h"
#include "bus/RecordWriter.h"
#include "bus/StationOperations.h"
#include "bus/VehicleTracker.h"
#include "city/DemoCity.h"
#include "protocol/OperationTable.h"

#include <optional>
#include <string>

namespace bussim {

// The bus-information service: answers an operation by name, as a pure function of
// its parameters and the simulated time (feedback submissions aside, which it keeps).
class BusServiceHandler {
public:
    BusServiceHandler(const DemoCity &city, FeedbackBook &feedback);
    BusServiceHandler(const BusServiceHandler &) = delete;
    BusServiceHandler &operator=(const BusServiceHandler &) = delete;

    // The reply, or nothing when the service has no such operation.
    std::optional<Reply> handle(const std::string &operation, const QueryParameters &parameters,
                                const RequestContext &context) const;

private:
    VehicleTracker tracker_;
    RecordWriter writer_;
    LineOperations lines_;
    RealtimeOperations realtime_;
    StationOperations stations_;
    NearbyOperations nearby_;
    NewsOperations news_;
    FeedbackOperations feedback_;
    CharterOperations charter_;
    AppOperations app_;
    OperationTable table_;
};

} // namespace bussim
