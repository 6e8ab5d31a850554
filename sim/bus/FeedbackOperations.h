#pragma once

#include "bus/FeedbackBook.h"
#include "city/DemoCity.h"
#include "protocol/OperationTable.h"

namespace bussim {

// Feedback: submitting a message (plain "true" on success) and listing a device's
// messages with the operator's answers.
class FeedbackOperations {
public:
    static constexpr long long kPageSize = 10;

    FeedbackOperations(const DemoCity &city, FeedbackBook &book) : city_(city), book_(book) {}

    void addTo(OperationTable &table) const;

    Reply submit(const QueryParameters &parameters, double now) const;
    Reply deviceList(const QueryParameters &parameters, double now) const;
    Reply publicList(const QueryParameters &parameters, double now) const;

private:
    static bool answered(const FeedbackEntry &entry, double now) { return now >= entry.submittedAt + FeedbackBook::kAnswerDelay; }

    const DemoCity &city_;
    FeedbackBook &book_;
};

} // namespace bussim
