// bus-sim's transit router: one plan query between two stations of the demo city at
// 08:00 (the router's search alone, and the whole /map/transit/ reply), and how the
// search grows with the number of lines: the demo city cut down to its first N lines,
// or grown by copies of its lines whose vehicles leave a few minutes later, as if more
// lines ran the same streets.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "city/CityGenerator.h"
#include "map/MapHandler.h"
#include "map/TransitService.h"

namespace {

const bussim::DemoCity &demoCity() {
  static const bussim::DemoCity city = bussim::CityGenerator(bussim::CityOptions{}).generate();
  return city;
}

// The demo city with exactly `lineCount` bus lines.
const bussim::DemoCity &cityWithLines(int lineCount) {
  static std::map<int, std::unique_ptr<bussim::DemoCity>> cities;
  auto &city = cities[lineCount];
  if (!city) {
    city = std::make_unique<bussim::DemoCity>(demoCity());
    const std::vector<bussim::Line> original = city->lines;
    city->lines.resize(std::min<std::size_t>(original.size(), static_cast<std::size_t>(lineCount)));
    for (int copy = 1; static_cast<int>(city->lines.size()) < lineCount; ++copy) {
      for (const bussim::Line &line : original) {
        if (static_cast<int>(city->lines.size()) == lineCount) break;
        bussim::Line more = line;
        more.name += "(" + std::to_string(copy) + ")";
        for (bussim::Segment &segment : more.segments) segment.firstDeparture += 60 * copy % segment.headway;
        city->lines.push_back(std::move(more));
      }
    }
  }
  return *city;
}

struct Pair {
  bussim::GeoPoint from;
  bussim::GeoPoint to;
};

std::vector<Pair> pairsOf(const bussim::DemoCity &city) {
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < 64; ++i) {
    pairs.push_back({city.stations[(i * 37) % city.stations.size()].position,
                     city.stations[(i * 91 + 200) % city.stations.size()].position});
  }
  return pairs;
}

void BM_TransitSearch(benchmark::State &state) {
  const bussim::DemoCity &city = cityWithLines(static_cast<int>(state.range(0)));
  const bussim::TransitService service(city);
  const std::vector<Pair> pairs = pairsOf(demoCity());
  std::size_t next = 0;
  for (auto _ : state) {
    const Pair &pair = pairs[next++ % pairs.size()];
    benchmark::DoNotOptimize(service.router().journeys(pair.from, pair.to, 8 * 3600));
  }
  state.counters["routes"] = static_cast<double>(service.network().routes().size());
}
BENCHMARK(BM_TransitSearch)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_TransitReply(benchmark::State &state) {
  const bussim::MapHandler handler(demoCity());
  std::vector<bussim::QueryParameters> queries;
  for (const Pair &pair : pairsOf(demoCity())) {
    queries.push_back(bussim::QueryParameters::parse(
        "city=x&fromlat=" + std::to_string(pair.from.latitude) + "&fromlon=" + std::to_string(pair.from.longitude) +
        "&tolat=" + std::to_string(pair.to.latitude) + "&tolon=" + std::to_string(pair.to.longitude) +
        "&policy=" + std::to_string(3 + static_cast<int>(queries.size() % 3))));
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(handler.handle("/map/transit/", queries[next++ % queries.size()], {8 * 3600.0, ""}));
  }
}
BENCHMARK(BM_TransitReply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
