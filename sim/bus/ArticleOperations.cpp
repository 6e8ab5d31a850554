/*
 * Answers one page of a made-up article list, worked out from the page number alone, with the
 * city's news titles reused as topics. The registered handler holds a reference to the city, so
 * the city must outlive the table.
 */
#include "bus/ArticleOperations.h"

#include "protocol/SimJson.h"

#include <algorithm>
#include <string>

namespace bussim {

void ArticleOperations::addTo(OperationTable &table, const DemoCity &city) {
    table["Query_ArticleList"] = [&city](const QueryParameters &p, const RequestContext &) { return articles(city, p); };
}

Reply ArticleOperations::articles(const DemoCity &city, const QueryParameters &parameters) {
    // Rounds up so that a part-filled last page counts: (25 + 10 - 1) / 10 = 3.
    const long long pageCount = (kArticleCount + kPageSize - 1) / kPageSize;
    Json list = Json::array();
    const auto index = parameters.integer("PageIndex");
    // A missing, negative or too large index leaves the list empty, but the page count is still
    // sent.
    if (index && *index >= 0 && *index < pageCount) {
        // Index 2 covers numbers 20 to 24, since min(25, 30) ends it early.
        for (long long number = *index * kPageSize; number < std::min(kArticleCount, (*index + 1) * kPageSize); ++number) {
            // The titles repeat when there are fewer than articles; the fixed topic avoids a
            // modulo by zero.
            const std::string topic = city.news.empty() ? std::string("公交资讯")
                                                        : city.news[static_cast<std::size_t>(number) % city.news.size()].title;
            list.push_back(Json{{"ID", std::to_string(number + 1)}, {"Name", "第" + std::to_string(number + 1) + "篇 " + topic}});
        }
    }
    return Reply::json(Json{{"ArticleList", list}, {"PageInfo", Json{{"PageCount", pageCount}}}});
}

} // namespace bussim
