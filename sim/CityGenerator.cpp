/*
 * Builds the demo city in dependent steps: the network comes first, then the indexes, then
 * information and places. Network, names and information draw from one shared random source, so
 * reordering them changes the city a seed gives.
 */
#include "CityGenerator.h"

#include "ChineseNames.h"
#include "InformationGenerator.h"
#include "NetworkBuilder.h"
#include "PlaceGenerator.h"
#include "RandomSource.h"

namespace bussim {

DemoCity CityGenerator::generate() const {
    DemoCity city;
    city.centre = options_.centre;
    RandomSource random(options_.seed);
    ChineseNames names(random);
    NetworkBuilder(city, random, names).build();
    city.buildIndexes();
    InformationGenerator(city, random, names).generate();
    PlaceGenerator(city, options_.seed).generate();
    return city;
}

} // namespace bussim
