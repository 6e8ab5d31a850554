#pragma once

#include "geo/GeoPoint.h"

#include <optional>
#include <string>
#include <vector>

namespace bussim {

// Plain records of the demo city. They hold what the generator decided; the
// handlers turn them into the service's replies.

// Where a station lies on a line: line index, direction index, position in the direction.
struct StopOnRoute {
    int line = 0;
    int segment = 0;
    int order = 0;
};

struct Station {
    std::string id;
    std::string name;
    std::string memo;
    GeoPoint position;
    std::vector<StopOnRoute> stops;
};

// One direction of a line, with its timetable: a vehicle leaves the first station
// every `headway` seconds from `firstDeparture` to `lastDeparture` (seconds of the day)
// and reaches station i `arrivals[i]` seconds after leaving; it waits `kDwell` there.
struct Segment {
    static constexpr double kDwell = 25.0;

    long long id = 0;
    std::string name;
    std::string mapId;
    std::vector<int> stations;
    // The crossings the direction runs through, in order; a loop ends where it began.
    std::vector<GeoPoint> course;
    std::vector<double> arrivals;
    int firstDeparture = 0;
    int lastDeparture = 0;
    int headway = 600;
    double fare = 2;
    int fleetBase = 0;
    int fleetSize = 1;

    double tripDuration() const { return arrivals.empty() ? 0 : arrivals.back() + kDwell; }
    int departureCount() const { return (lastDeparture - firstDeparture) / headway + 1; }
    int departure(int k) const { return firstDeparture + k * headway; }
};

// The drawn city the map kit shows: named streets as lines, and blocks, water and
// parks as closed rings.
struct MapStreet {
    std::string name;
    std::vector<GeoPoint> points;
};

struct MapArea {
    std::string name;
    std::vector<GeoPoint> ring;
};

struct CityMap {
    std::vector<MapStreet> streets;
    std::vector<MapArea> blocks;
    std::vector<MapArea> water;
    std::vector<MapArea> parks;
};

struct Line {
    long long id = 0;
    std::string name;
    bool circular = false;
    std::vector<Segment> segments;
    // Shown by the line page beside a station's vehicle counts; empty for most lines.
    std::string mediaNote;
    // A second departure text at each station; nothing for most lines.
    std::optional<std::string> extraShiftInfo;
};

struct Vehicle {
    long long id = 0;
    std::string name;
    int line = 0;
    int segment = 0;
    int slot = 0;
    bool hasPhoto = true;
};

// A news item or a notice. `contentHtml` and `content` may hold "{BASE}" where the
// simulator's own address goes (pictures and pages it serves).
struct NewsItem {
    long long id = 0;
    std::string title;
    std::string content;
    std::string contentHtml;
    std::string releaseTime;
    std::string routeId;
    std::string stationId;
};

struct LostItem {
    std::string routeName;
    std::string lostTime;
    std::string goodsName;
    std::string isGet;
    std::string describe;
    std::string contactPerson;
    std::string telephone;
    std::string address;
};

struct PublicFeedback {
    std::string question;
    std::string answer;
};

struct CharterType {
    long long id = 0;
    std::string name;
    std::string length;
    std::string seats;
    std::string facility;
};

struct Ad {
    long long id = 0;
    std::string type;
    std::string title;
    std::string price;
    std::string tel;
    std::string address;
    GeoPoint position;
    int station = -1;
};

// An IC-card top-up point or a bicycle rental point.
struct ServicePoint {
    std::string name;
    std::optional<std::string> memo;
    std::optional<std::string> address;
    GeoPoint position;
};

// A named place of the base map: a shop, a hotel, a bank, a school... `category` is
// the search category it is found under ("美食", "住宿", "银行", "休闲娱乐", or a
// general one such as "学校" or "自行车租赁"). Some places have no known address.
struct Place {
    std::string name;
    std::string category;
    std::optional<std::string> address;
    GeoPoint position;
};

} // namespace bussim
