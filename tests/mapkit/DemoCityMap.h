#pragma once

#include "city/DemoCity.h"

#include <string>

// The map server's replies for the simulator's demo city (seed 1), made once.
const bussim::DemoCity& demoCity();
// The body of "/map/city/?city=..." for the demo city.
const std::string& demoCityMapBody();
// A direction of the demo city with a map line id and at least eight stations.
const bussim::Segment& demoMapLine();
// The body of "/map/busline/?..." for that direction.
std::string demoBusLineBody(const std::string& mapId);
