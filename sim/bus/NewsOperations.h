#pragma once

#include "city/DemoCity.h"
#include "protocol/OperationTable.h"

namespace bussim {

// News pages (ordinary and festival), the notices of a line or a station, and the
// lost-and-found pages.
class NewsOperations {
public:
    static constexpr long long kPageSize = 10;

    explicit NewsOperations(const DemoCity &city) : city_(city) {}

    void addTo(OperationTable &table) const;

    Reply newsPage(const QueryParameters &parameters, const std::string &baseUrl) const;
    Reply notices(const QueryParameters &parameters, const std::string &baseUrl) const;
    Reply lostGoods(const QueryParameters &parameters) const;

private:
    const DemoCity &city_;
};

} // namespace bussim
