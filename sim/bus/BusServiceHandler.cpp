/*
 * Gathers the operation groups into one table keyed by operation name and passes each request to
 * the handler found there. The groups take references to the tracker and the writer, so those two
 * members must stay declared before them.
 */
#include "bus/BusServiceHandler.h"

#include "bus/ArticleOperations.h"

namespace bussim {

BusServiceHandler::BusServiceHandler(const DemoCity &city, FeedbackBook &feedback)
    : tracker_(city), writer_(city, tracker_), lines_(city, writer_), realtime_(city, tracker_, writer_),
      stations_(city, writer_), nearby_(city), news_(city), feedback_(city, feedback), charter_(city) {
    lines_.addTo(table_);
    realtime_.addTo(table_);
    stations_.addTo(table_);
    nearby_.addTo(table_);
    news_.addTo(table_);
    feedback_.addTo(table_);
    charter_.addTo(table_);
    app_.addTo(table_);
    ArticleOperations::addTo(table_, city);
}

std::optional<Reply> BusServiceHandler::handle(const std::string &operation, const QueryParameters &parameters,
                                               const RequestContext &context) const {
    // The table is filled in the constructor and only read here; an unknown name is left for the
    // caller to deal with.
    const auto found = table_.find(operation);
    if (found == table_.end()) {
        return std::nullopt;
    }
    return found->second(parameters, context);
}

} // namespace bussim
