/*
 * Lists the city's news, notices and lost goods, all fixed data that these operations only read.
 * News and lost goods are cut into pages by the "Index" parameter, while the notices of a line or
 * station are sent in full. News and notices go through the same RecordWriter call, so their
 * records look alike.
 */
#include "bus/NewsOperations.h"

#include "bus/RecordWriter.h"
#include "protocol/Paging.h"

namespace bussim {

void NewsOperations::addTo(OperationTable &table) const {
    table["Query_ByNewInfoPartNP"] = [this](const QueryParameters &p, const RequestContext &c) { return newsPage(p, c.baseUrl); };
    table["Query_NewInfoNP"] = [this](const QueryParameters &p, const RequestContext &c) { return notices(p, c.baseUrl); };
    table["Query_LostGoods"] = [this](const QueryParameters &p, const RequestContext &) { return lostGoods(p); };
    // The older news operation takes no page: it answers the first page.
    table["Query_ByNewInfo"] = [this](const QueryParameters &, const RequestContext &c) {
        // The caller's parameters are left out, so "UseFor" is missing and the ordinary news is
        // always chosen.
        return newsPage(QueryParameters::parse("Index=1"), c.baseUrl);
    };
}

Reply NewsOperations::newsPage(const QueryParameters &parameters, const std::string &baseUrl) const {
    // Only the exact value "1" picks the festival news; anything else, or nothing, gives the
    // ordinary news.
    const auto &items = parameters.value("UseFor") == "1" ? city_.festivalNews : city_.news;
    Json list = Json::array();
    for (const NewsItem &item : Paging::page(items, parameters.integer("Index"), kPageSize)) {
        list.push_back(RecordWriter::news(item, baseUrl));
    }
    return Reply::json(list);
}

Reply NewsOperations::notices(const QueryParameters &parameters, const std::string &baseUrl) const {
    const std::string routeId = parameters.value("RouteID");
    const std::string stationId = parameters.value("StationID");
    // A given route takes precedence: the station is then ignored, and an unknown route gives an
    // empty list instead of falling back to the station.
    const Line *line = routeId.empty() ? nullptr : city_.findLine(routeId);
    Json list = Json::array();
    for (const NewsItem &item : city_.notices) {
        const bool forLine = line != nullptr && item.routeId == std::to_string(line->id);
        // Without the check for an empty station id, a request naming neither route nor station
        // would match every notice whose own station id is empty.
        const bool forStation = routeId.empty() && !stationId.empty() && item.stationId == stationId;
        if (forLine || forStation) {
            list.push_back(RecordWriter::news(item, baseUrl));
        }
    }
    return Reply::json(list);
}

Reply NewsOperations::lostGoods(const QueryParameters &parameters) const {
    Json list = Json::array();
    // The items keep the city's order, and paging only picks a stretch of them.
    for (const LostItem &item : Paging::page(city_.lostGoods, parameters.integer("Index"), kPageSize)) {
        list.push_back(Json{{"RouteName", item.routeName},
                            {"LostTime", item.lostTime},
                            {"GoodsName", item.goodsName},
                            {"IsGet", item.isGet},
                            {"GoodsDescribe", item.describe},
                            {"ContactPerson", item.contactPerson},
                            {"Telephone", item.telephone},
                            {"AddressInfo", item.address}});
    }
    return Reply::json(list);
}

} // namespace bussim
