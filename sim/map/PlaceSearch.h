#pragma once

#include "city/DemoCity.h"
#include "protocol/QueryParameters.h"
#include "protocol/Reply.h"

#include <string>
#include <vector>

namespace bussim {

// The map kit's place searches over the demo city's place catalogue:
//   /map/suggestion/?city=&keyword=   names that begin with the typed text, then names
//                                     that hold it (places, bus and subway stations),
//                                     at most 10: {"keyList", "ptList"}
//   /map/place/nearby/?keyword=&lat=&lon=&radius=&page=&size=
//                                     places of the keyword's category or whose name
//                                     holds it, within the radius, nearest first, one
//                                     page (from 0): {"total", "page", "pages", "places"},
//                                     or {"status": 5} when the page holds none
// A missing or invalid parameter is a 400 with a JSON error object.
class PlaceSearch {
public:
    static constexpr std::size_t kSuggestionCount = 10;
    static constexpr long long kLargestPage = 50;
    static constexpr double kLargestRadius = 50000;

    explicit PlaceSearch(const DemoCity &city);

    Reply suggestions(const QueryParameters &parameters) const;
    Reply nearby(const QueryParameters &parameters) const;

private:
    struct Named {
        std::string name;
        GeoPoint position;
    };

    const DemoCity &city_;
    // Every name a suggestion may offer, once each, shortest first.
    std::vector<Named> names_;
};

} // namespace bussim
