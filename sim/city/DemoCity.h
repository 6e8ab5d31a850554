#pragma once

#include "city/CityRecords.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bussim {

// The generated city: its network, vehicles and information, plus the lookups the
// handlers need. Immutable once `buildIndexes` has run, so handlers on many threads
// may read it at once.
class DemoCity {
public:
    GeoPoint centre;
    std::vector<Station> stations;
    std::vector<Line> lines;
    std::vector<Vehicle> vehicles;
    std::vector<NewsItem> news;
    std::vector<NewsItem> festivalNews;
    std::vector<NewsItem> notices;
    std::vector<LostItem> lostGoods;
    std::vector<PublicFeedback> publicFeedback;
    std::vector<CharterType> charterTypes;
    std::vector<Ad> ads;
    std::vector<ServicePoint> icPoints;
    std::vector<ServicePoint> bikePoints;
    CityMap map;
    // The named places of the base map, for the map kit's place searches.
    std::vector<Place> places;
    // The subway: its lines' directions index `subwayStations`. It is kept apart from
    // `lines` and `stations`, which are the bus service's, so no bus operation lists it.
    std::vector<Station> subwayStations;
    std::vector<Line> subwayLines;

    // Fills the stations' stop lists and the lookup tables; call once after generation.
    void buildIndexes();

    // A line by its RouteID, or by its name as a rider types it ("1路" or "1").
    const Line *findLine(const std::string &idOrName) const;
    int lineIndex(const Line &line) const;
    // The station index of a StationID, or -1.
    int stationIndex(const std::string &stationId) const;
    const Vehicle *findVehicle(const std::string &name) const;
    const Vehicle *findVehicleById(long long id) const;
    // The direction whose map line id is `mapId`, as (line, segment), or (-1, -1).
    std::pair<int, int> findMapLine(const std::string &mapId) const;
    // Position of a station in a direction, or -1.
    static int orderIn(const Segment &segment, int station);

private:
    std::map<std::string, int> stationById_;
    std::map<std::string, int> lineByKey_;
    std::map<std::string, int> vehicleByName_;
    std::map<std::string, std::pair<int, int>> segmentByMapId_;
};

} // namespace bussim
