/*
 * Builds the lookup tables over the generated records and answers queries from them. The tables
 * hold positions in the vectors, not pointers, so they go stale if records are later inserted,
 * removed or reordered. A find function turns a key into a position and then into a pointer or
 * index; an unknown key gives null or -1.
 */
#include "city/DemoCity.h"

#include <algorithm>

namespace bussim {

void DemoCity::buildIndexes() {
    stationById_.clear();
    lineByKey_.clear();
    vehicleByName_.clear();
    segmentByMapId_.clear();
    for (int s = 0; s < static_cast<int>(stations.size()); ++s) {
        // Cleared because the stops are appended below; a second run would otherwise list each one
        // twice.
        stations[s].stops.clear();
        stationById_[stations[s].id] = s;
    }
    for (int l = 0; l < static_cast<int>(lines.size()); ++l) {
        const Line &line = lines[l];
        // Ids first, then names, so that an id never loses to a line named like it.
        lineByKey_.emplace(std::to_string(line.id), l);
        for (int g = 0; g < static_cast<int>(line.segments.size()); ++g) {
            const Segment &segment = line.segments[g];
            if (!segment.mapId.empty()) {
                segmentByMapId_[segment.mapId] = {l, g};
            }
            for (int o = 0; o < static_cast<int>(segment.stations.size()); ++o) {
                stations[segment.stations[o]].stops.push_back(StopOnRoute{l, g, o});
            }
        }
    }
    for (int l = 0; l < static_cast<int>(lines.size()); ++l) {
        const std::string &name = lines[l].name;
        // emplace keeps an existing entry, so ids win over names, and of two equal names the
        // earlier line answers.
        lineByKey_.emplace(name, l);
        const std::string suffix = "路";
        // "1路" is also stored as "1". The size test keeps a line named just "路" from adding an
        // empty key.
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            lineByKey_.emplace(name.substr(0, name.size() - suffix.size()), l);
        }
    }
    for (int v = 0; v < static_cast<int>(vehicles.size()); ++v) {
        vehicleByName_[vehicles[v].name] = v;
    }
}

const Line *DemoCity::findLine(const std::string &idOrName) const {
    const auto found = lineByKey_.find(idOrName);
    return found == lineByKey_.end() ? nullptr : &lines[found->second];
}

int DemoCity::lineIndex(const Line &line) const {
    // Pointer arithmetic: the argument must be an element of `lines` itself, not a copy or a
    // subway line.
    return static_cast<int>(&line - lines.data());
}

int DemoCity::stationIndex(const std::string &stationId) const {
    const auto found = stationById_.find(stationId);
    return found == stationById_.end() ? -1 : found->second;
}

const Vehicle *DemoCity::findVehicle(const std::string &name) const {
    const auto found = vehicleByName_.find(name);
    return found == vehicleByName_.end() ? nullptr : &vehicles[found->second];
}

const Vehicle *DemoCity::findVehicleById(long long id) const {
    const auto found = std::find_if(vehicles.begin(), vehicles.end(),
                                    [id](const Vehicle &vehicle) { return vehicle.id == id; });
    return found == vehicles.end() ? nullptr : &*found;
}

std::pair<int, int> DemoCity::findMapLine(const std::string &mapId) const {
    const auto found = segmentByMapId_.find(mapId);
    return found == segmentByMapId_.end() ? std::pair{-1, -1} : found->second;
}

int DemoCity::orderIn(const Segment &segment, int station) {
    // If a station occurs twice in the direction, the first position is returned.
    const auto found = std::find(segment.stations.begin(), segment.stations.end(), station);
    return found == segment.stations.end() ? -1 : static_cast<int>(found - segment.stations.begin());
}

} // namespace bussim
