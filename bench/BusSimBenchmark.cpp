// Requests per second that one client gets from bus-sim on loopback: the
// simulator runs in this process on its own thread, the client is libcurl as
// in the application. One benchmark keeps a single connection alive across
// requests, the other opens a new connection for each request; the two
// should cost about the same.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>

#include "LoopbackSim.h"

namespace {

// The lines at the city's first station: a reply of a few kilobytes.
std::string stationUrl(const LoopbackSim& sim) {
  return sim.root() + "BusService/Query_ByStationID/?StationID=" + sim.city().stations.front().id;
}

std::size_t countBytes(char*, std::size_t size, std::size_t count, void* total) {
  *static_cast<std::size_t*>(total) += size * count;
  return size * count;
}

void fetchRepeatedly(benchmark::State& state, bool reuseConnection) {
  LoopbackSim sim;
  if (!sim.listening()) {
    state.SkipWithError("bus-sim could not listen");
    return;
  }
  const std::string url = stationUrl(sim);
  CURL* curl = curl_easy_init();
  std::size_t bytes = 0;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, countBytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bytes);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 5000L);
  curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, reuseConnection ? 0L : 1L);
  long connections = 0;
  for (auto _ : state) {
    if (curl_easy_perform(curl) != CURLE_OK) {
      state.SkipWithError("a request failed");
      break;
    }
    long opened = 0;
    curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &opened);
    connections += opened;
  }
  curl_easy_cleanup(curl);
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.counters["connections"] = static_cast<double>(connections);
}

void BM_BusSimReusedConnection(benchmark::State& state) { fetchRepeatedly(state, true); }
BENCHMARK(BM_BusSimReusedConnection)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BusSimNewConnectionEachRequest(benchmark::State& state) { fetchRepeatedly(state, false); }
BENCHMARK(BM_BusSimNewConnectionEachRequest)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
