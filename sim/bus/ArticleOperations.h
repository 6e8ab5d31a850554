#pragma once

#include "city/DemoCity.h"
#include "protocol/OperationTable.h"

namespace bussim {

// The article list, a form post of "PageIndex" (counted from 0) besides any fields of
// the caller's own: {"ArticleList": [{"ID", "Name"}...], "PageInfo": {"PageCount"}}.
// The articles are the city's news under numbered names, kPageSize a page.
class ArticleOperations {
public:
    static constexpr long long kPageSize = 10;
    static constexpr long long kArticleCount = 25;

    static void addTo(OperationTable &table, const DemoCity &city);

    static Reply articles(const DemoCity &city, const QueryParameters &parameters);
};

} // namespace bussim
