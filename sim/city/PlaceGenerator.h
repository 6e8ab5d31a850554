#pragma once

#include "city/DemoCity.h"
#include "city/RandomSource.h"

#include <cstdint>
#include <set>
#include <string>

namespace bussim {

// Fills the demo city's place catalogue: shops, hotels, banks, places to go out and
// everyday places (schools, hospitals, parks, malls, bicycle rental points...) along
// its streets, two to four on each side street between two crossings. A place's
// address is its street and a house number counted as the reverse geocoder counts
// them; about one in ten has no known address. It draws from its own random source,
// so the rest of the city of a seed stays what it was.
class PlaceGenerator {
public:
    // How far a place stands off the middle of its street, in metres.
    static constexpr double kSetBack = 15;
    static constexpr double kLotLength = 20;

    PlaceGenerator(DemoCity &city, std::uint32_t seed);

    void generate();

private:
    // Adds the places beside one piece of a street, `along` metres from its start;
    // answers the piece's length.
    double addPlacesAlong(const MapStreet &street, std::size_t piece, double along);
    Place makePlace(const std::string &category);
    std::string uniqueName(const std::string &category);

    DemoCity &city_;
    RandomSource random_;
    std::set<std::string> names_;
};

} // namespace bussim
