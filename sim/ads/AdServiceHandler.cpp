/*
 * Answers ad requests from copies of the city's ads, sorted at construction into city-wide ads and
 * ads by station. Requests are dispatched by operation name, and the list operations share one
 * reply builder. The ad lists stay unchanged after construction and are read without a lock; the
 * click counters change with requests and are guarded by the mutex.
 */
#include "ads/AdServiceHandler.h"

#include "bus/RecordWriter.h"
#include "protocol/Paging.h"

#include <algorithm>

namespace bussim {

// A negative station index marks a city-wide ad. Others are filed under the station's id rather
// than its index, because requests name stations by id.
AdServiceHandler::AdServiceHandler(const DemoCity &city) {
    for (const Ad &ad : city.ads) {
        if (ad.station < 0) {
            cityAds_.push_back(ad);
        } else {
            stationAds_[city.stations[static_cast<std::size_t>(ad.station)].id].push_back(ad);
        }
    }
    // Every ad gets its counter here, so countClick() only has to look ids up and never adds an
    // entry for an unknown one.
    for (const auto &[id, ads] : stationAds_) {
        for (const Ad &ad : ads) {
            clicks_[ad.id] = 0;
        }
    }
    for (const Ad &ad : cityAds_) {
        clicks_[ad.id] = 0;
    }
}

std::optional<Reply> AdServiceHandler::handle(const std::string &operation, const QueryParameters &parameters,
                                              const RequestContext &context) {
    if (operation == "getCityData.xhtml") {
        return cityPage(parameters, context.baseUrl);
    }
    if (operation == "getStationData.xhtml") {
        return stationPage(parameters, context.baseUrl);
    }
    if (operation == "updateClickNum.xhtml") {
        return countClick(parameters);
    }
    if (operation == "getHomePage.xhtml") {
        // Takes the first city ad, or none when the list is empty; the min keeps the end iterator
        // within the vector.
        return listReply(std::vector<Ad>(cityAds_.begin(), cityAds_.begin() + std::min<std::size_t>(1, cityAds_.size())),
                         context.baseUrl);
    }
    if (operation == "getLBData.xhtml") {
        return cityPage(parameters, context.baseUrl);
    }
    return std::nullopt;
}

// A missing rows parameter or one below 1 gives an empty page, and larger values are capped:
// rows=200 is served as 50.
std::vector<Ad> AdServiceHandler::page(const std::vector<Ad> &ads, const QueryParameters &parameters) const {
    const auto rows = parameters.integer("rows");
    if (!rows || *rows < 1) {
        return {};
    }
    return Paging::page(ads, parameters.integer("page"), std::min(*rows, kMaxRows));
}

Reply AdServiceHandler::cityPage(const QueryParameters &parameters, const std::string &baseUrl) const {
    return listReply(page(cityAds_, parameters), baseUrl);
}

Reply AdServiceHandler::stationPage(const QueryParameters &parameters, const std::string &baseUrl) const {
    // A station without ads, or an unknown id, still gets a success reply, just with no data.
    const auto found = stationAds_.find(parameters.value("position"));
    if (found == stationAds_.end()) {
        return listReply({}, baseUrl);
    }
    return listReply(page(found->second, parameters), baseUrl);
}

Reply AdServiceHandler::countClick(const QueryParameters &parameters) {
    const auto id = parameters.integer("id");
    // Held until the reply is built, so the lookup, the increment and the number reported belong
    // to one click even when requests overlap.
    const std::lock_guard lock(clickMutex_);
    const auto found = id ? clicks_.find(*id) : clicks_.end();
    if (found == clicks_.end()) {
        return Reply::json(Json{{"success", false}});
    }
    // The count is raised before it is written, so an ad's first click reports 1.
    return Reply::json(Json{{"success", true}, {"clickNum", ++found->second}});
}

Reply AdServiceHandler::listReply(const std::vector<Ad> &ads, const std::string &baseUrl) const {
    Json reply{{"success", true}};
    if (!ads.empty()) {
        Json data = Json::array();
        for (const Ad &ad : ads) {
            data.push_back(adRecord(ad, baseUrl));
        }
        reply["data"] = std::move(data);
    }
    return Reply::json(reply);
}

// The picture's address is derived from the ad's id: id 7 gives img/ad/7.png under the base
// address.
Json AdServiceHandler::adRecord(const Ad &ad, const std::string &baseUrl) {
    return Json{{"adid", ad.id},
                {"type", ad.type},
                {"title", ad.title},
                {"imgurl", baseUrl + "img/ad/" + std::to_string(ad.id) + ".png"},
                {"price", ad.price},
                {"tel", ad.tel},
                {"address", ad.address},
                {"longitude", RecordWriter::decimalText(ad.position.longitude)},
                {"latitude", RecordWriter::decimalText(ad.position.latitude)}};
}

} // namespace bussim
