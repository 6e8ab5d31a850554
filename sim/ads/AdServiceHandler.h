#pragma once

#include "city/DemoCity.h"
#include "protocol/OperationTable.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace bussim {

// The ad service: pages of the city's and of a station's ads, the splash and carousel
// ads, and the click counter. Every list reply is {success, data}, data left out when
// the page holds no ad.
class AdServiceHandler {
public:
    static constexpr long long kMaxRows = 50;

    explicit AdServiceHandler(const DemoCity &city);
    AdServiceHandler(const AdServiceHandler &) = delete;
    AdServiceHandler &operator=(const AdServiceHandler &) = delete;

    std::optional<Reply> handle(const std::string &operation, const QueryParameters &parameters,
                                const RequestContext &context);

    Reply cityPage(const QueryParameters &parameters, const std::string &baseUrl) const;
    Reply stationPage(const QueryParameters &parameters, const std::string &baseUrl) const;
    Reply countClick(const QueryParameters &parameters);

private:
    Reply listReply(const std::vector<Ad> &ads, const std::string &baseUrl) const;
    std::vector<Ad> page(const std::vector<Ad> &ads, const QueryParameters &parameters) const;
    static Json adRecord(const Ad &ad, const std::string &baseUrl);

    std::vector<Ad> cityAds_;
    std::map<std::string, std::vector<Ad>> stationAds_;
    std::mutex clickMutex_;
    std::map<long long, long long> clicks_;
};

} // namespace bussim
