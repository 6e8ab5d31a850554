/*
 * Searches the city's names in two ways. Suggestions run over a list of unique names, collected
 * and sorted once in the constructor, so a request only filters it and keeps its order. The nearby
 * search reads the city's places directly, measures and sorts them for each request, then cuts out
 * one page. The city is held by reference and must outlive this object.
 */
#include "map/PlaceSearch.h"

#include "map/MapReplies.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace bussim {

PlaceSearch::PlaceSearch(const DemoCity &city) : city_(city) {
    std::set<std::string> seen;
    const auto add = [&](const std::string &name, const GeoPoint &position) {
        // The first entry with a name wins, so a place hides a station of the same name, and a bus
        // station hides a subway station.
        if (seen.insert(name).second) {
            names_.push_back(Named{name, position});
        }
    };
    for (const Place &place : city.places) {
        add(place.name, place.position);
    }
    for (const Station &station : city.stations) {
        add(station.name, station.position);
    }
    for (const Station &station : city.subwayStations) {
        add(station.name, station.position);
    }
    // Length is counted in bytes, not characters, and names of equal length are ordered by their
    // bytes. As names are unique, the order is fully determined.
    std::stable_sort(names_.begin(), names_.end(), [](const Named &a, const Named &b) {
        return a.name.size() != b.name.size() ? a.name.size() < b.name.size() : a.name < b.name;
    });
}

Reply PlaceSearch::suggestions(const QueryParameters &parameters) const {
    const std::string keyword = parameters.value("keyword");
    if (parameters.value("city").empty() || keyword.empty()) {
        return MapReplies::error(400, "city and keyword must not be empty");
    }
    std::vector<const Named *> beginning;
    std::vector<const Named *> holding;
    for (const Named &named : names_) {
        if (named.name.starts_with(keyword)) {
            // The two groups are kept apart, and the else below stops a name that begins with the
            // keyword from being offered twice. Each group keeps the shortest-first order of
            // names_.
            beginning.push_back(&named);
        } else if (named.name.find(keyword) != std::string::npos) {
            holding.push_back(&named);
        }
    }
    beginning.insert(beginning.end(), holding.begin(), holding.end());
    Json keys = Json::array();
    Json points = Json::array();
    // Both lists grow together, so entry i of one belongs to entry i of the other.
    for (std::size_t i = 0; i < beginning.size() && i < kSuggestionCount; ++i) {
        keys.push_back(beginning[i]->name);
        points.push_back(MapReplies::pointOf(beginning[i]->position));
    }
    return Reply::json(Json{{"keyList", std::move(keys)}, {"ptList", std::move(points)}});
}

Reply PlaceSearch::nearby(const QueryParameters &parameters) const {
    const std::string keyword = parameters.value("keyword");
    const auto latitude = parameters.number("lat");
    const auto longitude = parameters.number("lon");
    const auto radius = parameters.number("radius");
    const auto page = parameters.integer("page");
    const auto size = parameters.integer("size");
    // Each optional is tested before it is read, so the order within each pair of conditions
    // matters.
    if (keyword.empty() || !MapReplies::isCoordinate(latitude, longitude) || !radius || *radius <= 0 ||
        *radius > kLargestRadius || !page || *page < 0 || !size || *size < 1 || *size > kLargestPage) {
        return MapReplies::error(400, "keyword, lat, lon, radius, page and size must be given and valid");
    }
    const GeoPoint centre{*longitude, *latitude};
    std::vector<std::pair<double, const Place *>> found;
    for (const Place &place : city_.places) {
        // A category must equal the keyword exactly, while a name need only contain it.
        if (place.category != keyword && place.name.find(keyword) == std::string::npos) {
            continue;
        }
        const double distance = centre.metresTo(place.position);
        if (distance <= *radius) {
            found.emplace_back(distance, &place);
        }
    }
    // Names break ties in distance, so that successive pages are cut from the same order.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second->name < b.second->name;
    });
    const long long total = static_cast<long long>(found.size());
    // Rounds up: 23 places at 10 a page give (23 + 9) / 10 = 3 pages, and page 2 holds the last
    // three. No places give 0 pages, so even page 0 gets the status reply.
    const long long pages = (total + *size - 1) / *size;
    if (*page >= pages) {
        return Reply::json(Json{{"status", 5}});
    }
    Json places = Json::array();
    // As page is below pages here, the product stays below total and cannot overflow, however
    // large a page was asked.
    const long long first = *page * *size;
    for (long long i = first; i < std::min(total, first + *size); ++i) {
        const Place &place = *found[static_cast<std::size_t>(i)].second;
        places.push_back(Json{{"name", place.name},
                              {"address", place.address ? Json(*place.address) : Json(nullptr)},
                              {"location", MapReplies::pointOf(place.position)}});
    }
    return Reply::json(Json{{"total", total}, {"page", *page}, {"pages", pages}, {"places", std::move(places)}});
}

} // namespace bussim
