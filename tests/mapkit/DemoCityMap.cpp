/*
 * Builds the demo city once and produces from it the replies of the simulator's map handler,
 * called directly without a server.
 */
#include "DemoCityMap.h"

#include "city/CityGenerator.h"
#include "map/MapHandler.h"

#include <stdexcept>

const bussim::DemoCity& demoCity() {
  static const bussim::DemoCity city = bussim::CityGenerator(bussim::CityOptions{}).generate();
  return city;
}

const std::string& demoCityMapBody() {
  static const std::string body =
      bussim::MapHandler(demoCity()).handle("/map/city/", bussim::QueryParameters::parse("city=demo"))->body;
  return body;
}

// The reference points into the city kept by demoCity(), so it stays valid for the tests. The
// first match in the city's order is taken.
const bussim::Segment& demoMapLine() {
  for (const bussim::Line& line : demoCity().lines) {
    for (const bussim::Segment& segment : line.segments) {
      if (!segment.mapId.empty() && segment.stations.size() >= 8) return segment;
    }
  }
  throw std::runtime_error("the demo city has no direction with a map line id");
}

// Made anew on each call. The id enters the query unescaped, so it must hold no reserved
// characters.
std::string demoBusLineBody(const std::string& mapId) {
  return bussim::MapHandler(demoCity())
      .handle("/map/busline/", bussim::QueryParameters::parse("city=demo&uid=" + mapId))
      ->body;
}
