#pragma once

#include "city/DemoCity.h"
#include "map/PlaceSearch.h"
#include "map/ReverseGeocoder.h"
#include "map/TransitService.h"
#include "protocol/QueryParameters.h"
#include "protocol/Reply.h"
#include "protocol/RequestContext.h"

#include <optional>
#include <string>

namespace bussim {

// The map kit's side of the simulator:
//   /map/city/?city=NAME                the city's map as vector data, in lon/lat
//   /map/busline/?city=NAME&uid=MAPID   one direction of a line by its map line id:
//                                       its stations and its course along the streets
//   /map/reversegeocode/?lat=LAT&lon=LON the address of a point and the places nearby
//                                       (ReverseGeocoder)
//   /map/suggestion/, /map/place/nearby/ place-name suggestions and nearby places (PlaceSearch)
//   /map/transit/                        transit plans at the request's simulated time
//                                        (TransitService)
// The simulator has one city and answers it for every city name; an empty name is a
// 400 and an unknown line id a 404, each with a JSON error object.
class MapHandler {
public:
    explicit MapHandler(const DemoCity &city);

    // The reply for a decoded path, or nothing when the path is not the map kit's.
    std::optional<Reply> handle(const std::string &path, const QueryParameters &parameters,
                                const RequestContext &context = {}) const;

private:
    Reply cityMap(const std::string &cityName) const;
    Reply busLine(const std::string &cityName, const std::string &mapId) const;

    const DemoCity &city_;
    // The city map's members after its name, closing brace included. They never change
    // and are the largest reply the simulator writes, so they are written once: written
    // anew, one map cost as much CPU as a hundred other replies, and a few at once held
    // up every other client.
    std::string cityMapAfterName_;
    ReverseGeocoder geocoder_;
    PlaceSearch places_;
    TransitService transit_;
};

} // namespace bussim
