/*
 * Fills one DemoCity by running the builders over it in a fixed order.
 */
#include "city/CityGenerator.h"

#include "city/ChineseNames.h"
#include "city/InformationGenerator.h"
#include "city/NetworkBuilder.h"
#include "city/PlaceGenerator.h"
#include "city/RandomSource.h"

namespace bussim {

DemoCity CityGenerator::generate() const {
    DemoCity city;
    city.centre = options_.centre;
    RandomSource random(options_.seed);
    ChineseNames names(random);
    // `names` draws from `random` too, so reordering the steps that share them changes the city a
    // seed gives. PlaceGenerator receives the seed itself instead.
    NetworkBuilder(city, random, names).build();
    city.buildIndexes();
    InformationGenerator(city, random, names).generate();
    PlaceGenerator(city, options_.seed).generate();
    return city;
}

} // namespace bussim
