/*
 * Puts riders' messages into the shared book and lists them again page by page. The operator's
 * answer is not stored: each listing works it out from the time of submission and the simulated
 * time of the request. One listing is limited to a single device, the other shows everyone's
 * messages followed by the city's own.
 */
#include "bus/FeedbackOperations.h"

#include "clock/SimCalendar.h"
#include "protocol/Paging.h"

namespace bussim {

void FeedbackOperations::addTo(OperationTable &table) const {
    table["FeedBackInfo"] = [this](const QueryParameters &p, const RequestContext &c) { return submit(p, c.now); };
    table["Query_FeedBackInfoNP"] = [this](const QueryParameters &p, const RequestContext &c) { return deviceList(p, c.now); };
    table["Query_FeedBackInfo"] = [this](const QueryParameters &p, const RequestContext &c) { return publicList(p, c.now); };
}

Reply FeedbackOperations::submit(const QueryParameters &parameters, double now) const {
    const std::string content = parameters.value("Content");
    // Only the content is required. A message without a device code is still kept; publicList
    // shows it, but deviceList cannot, as it turns down an empty code.
    if (content.empty()) {
        return Reply::plainText("false");
    }
    book_.submit(FeedbackEntry{parameters.value("UniqueCode"), content, parameters.value("pType"), now});
    return Reply::plainText("true");
}

Reply FeedbackOperations::deviceList(const QueryParameters &parameters, double now) const {
    const std::string device = parameters.value("UniqueCode");
    Json list = Json::array();
    if (device.empty()) {
        return Reply::json(list);
    }
    for (const FeedbackEntry &entry : Paging::page(book_.byDevice(device), parameters.integer("Index"), kPageSize)) {
        // A message sent at 1000 counts as answered from 1600 on; until then both answer fields
        // are empty strings.
        const bool done = answered(entry, now);
        list.push_back(Json{{"Content", entry.content},
                            {"AnsContent", done ? FeedbackBook::kAnswer : ""},
                            {"QueTime", SimCalendar::dateTimeText(entry.submittedAt)},
                            {"AnsTime", done ? SimCalendar::dateTimeText(entry.submittedAt + FeedbackBook::kAnswerDelay) : ""}});
    }
    return Reply::json(list);
}

Reply FeedbackOperations::publicList(const QueryParameters &parameters, double now) const {
    // The two sources are joined before paging so that a page can run across the border: with 7
    // messages in the book, the first page ends with 3 of the city's.
    std::vector<PublicFeedback> everything;
    for (const FeedbackEntry &entry : book_.all()) {
        everything.push_back(PublicFeedback{entry.content, answered(entry, now) ? FeedbackBook::kAnswer : ""});
    }
    everything.insert(everything.end(), city_.publicFeedback.begin(), city_.publicFeedback.end());
    Json list = Json::array();
    for (const PublicFeedback &entry : Paging::page(everything, parameters.integer("Index"), kPageSize)) {
        list.push_back(Json{{"Quescontent", entry.question}, {"Answcontent", entry.answer}});
    }
    return Reply::json(list);
}

} // namespace bussim
