#pragma once

#include "city/DemoCity.h"

#include <cstdint>

namespace bussim {

struct CityOptions {
    std::uint32_t seed = 1;
    GeoPoint centre{118.78, 32.04};
};

// Generates the demo city. The same options always give the same city.
class CityGenerator {
public:
    explicit CityGenerator(CityOptions options) : options_(options) {}

    DemoCity generate() const;

private:
    CityOptions options_;
};

} // namespace bussim
