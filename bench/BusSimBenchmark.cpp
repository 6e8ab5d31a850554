// bus-sim on loopback, against a bare cpp-httplib server that answers the same
// bytes with the same connection settings, in the same run. The simulator and
// the bare server run in this process on their own threads; the clients are
// libcurl as in the application.
//
// - One client, one request after another, on a kept connection and on a new
//   connection each: requests per second.
// - bus-sim's reply alone, without the transport: its own cost per request.
// - Many clients at once, each on its own kept connection (as many riders'
//   phones polling): requests per second and the slowest single request
//   (`slowest_ms`, over the whole run); bus-sim also with its request log, as
//   the demo run and the tests start it, since every request writes to it, and
//   on a mix of the application's requests, where the costliest replies (the
//   city map, a transit search) set the slowest request.
//
// slowest_ms counts the machine's pauses too. On a virtual machine whose host
// caps its processor time, keeping every processor busy stops one or another
// for the rest of the host's 100 ms period, whatever runs on it (busy loops
// alone show it); run this with a processor left free, e.g.
// `taskset -c 0-6 bench_bus_sim` on eight.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "LoopbackSim.h"
#include "server/ConnectionWorkers.h"

namespace {

// The lines at the city's first station: a reply of a few kilobytes.
std::string stationTarget(const LoopbackSim& sim) {
  return "BusService/Query_ByStationID/?StationID=" + sim.city().stations.front().id;
}

// What a rider's phone asks in turn: a station's lines, a direction's stations and
// vehicles, the city map and a transit search across the city.
std::vector<std::string> appMixTargets(const LoopbackSim& sim) {
  const bussim::DemoCity& city = sim.city();
  const bussim::Line& line = city.lines.front();
  const bussim::Segment& segment = line.segments.front();
  const std::string route = "RouteID=" + std::to_string(line.id);
  const std::string station = city.stations[static_cast<std::size_t>(segment.stations.front())].id;
  const bussim::GeoPoint from = city.stations.front().position;
  const bussim::GeoPoint to = city.stations.back().position;
  return {stationTarget(sim),
          "BusService/QueryDetail_ByRouteID/?" + route + "&Segmentid=" + std::to_string(segment.id),
          "BusService/Require_BusPosition/?" + route + "&StationID=" + station + "&PreStaNum=2&Busselfid=",
          "map/city/?city=x",
          "map/transit/?city=x&fromlat=" + std::to_string(from.latitude) + "&fromlon=" +
              std::to_string(from.longitude) + "&tolat=" + std::to_string(to.latitude) +
              "&tolon=" + std::to_string(to.longitude) + "&policy=3"};
}

std::size_t keepBytes(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// One client: a curl handle that keeps its connection unless told not to, asking
// for its URLs in turn from the given one on.
class Client {
 public:
  Client(const std::string& url, bool reuseConnection) : Client(std::vector<std::string>{url}, 0, reuseConnection) {}
  Client(std::vector<std::string> urls, std::size_t first, bool reuseConnection)
      : curl_(curl_easy_init()), urls_(std::move(urls)), next_(first) {
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, keepBytes);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &body_);
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, 30000L);
    curl_easy_setopt(curl_, CURLOPT_FORBID_REUSE, reuseConnection ? 0L : 1L);
  }
  ~Client() { curl_easy_cleanup(curl_); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool fetch() {
    body_.clear();
    curl_easy_setopt(curl_, CURLOPT_URL, urls_[next_++ % urls_.size()].c_str());
    return curl_easy_perform(curl_) == CURLE_OK;
  }
  const std::string& body() const { return body_; }
  long connections() const {
    long opened = 0;
    curl_easy_getinfo(curl_, CURLINFO_NUM_CONNECTS, &opened);
    return opened;
  }

 private:
  CURL* curl_;
  std::vector<std::string> urls_;
  std::size_t next_;
  std::string body_;
};

// A cpp-httplib server that answers every GET with one fixed body, with bus-sim's
// connection settings and nothing else: the floor for bus-sim's costs.
class BareServer {
 public:
  explicit BareServer(std::string body) : body_(std::move(body)) {
    server_.set_tcp_nodelay(true);
    server_.set_keep_alive_max_count(1000);
    // bus-sim's workers: a kept-alive connection holds one, and the library's own pool
    // of eight would leave all but eight of many kept-alive clients waiting.
    server_.new_task_queue = [] { return new bussim::ConnectionWorkers(256); };
    server_.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(body_, "application/json; charset=utf-8");
    });
    server_.set_socket_options([this](socket_t socket) {
      httplib::default_socket_options(socket);
      listening_ = socket;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // bus-sim's queue of connections not yet accepted: the library's 5 would make
    // clients that connect together wait a second to try again.
    if (listening_ >= 0) ::listen(listening_, SOMAXCONN);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~BareServer() {
    server_.stop();
    thread_.join();
  }
  BareServer(const BareServer&) = delete;
  BareServer& operator=(const BareServer&) = delete;

  std::string root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::string body_;
  httplib::Server server_;
  socket_t listening_ = -1;
  int port_ = -1;
  std::thread thread_;
};

// A request log in the temporary folder, removed at the end.
struct ScratchLog {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("bench-bus-sim-requests-" + std::to_string(getpid()));
  ~ScratchLog() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

enum class Answering { BusSim, BusSimLogging, BusSimAppMix, Bare };

// bus-sim, without and with a request log, and the bare server answering what
// bus-sim answered to the first request.
struct Servers {
  LoopbackSim sim;
  ScratchLog log;
  LoopbackSim loggingSim{{}, log.path};
  std::unique_ptr<BareServer> bare;

  Servers() {
    Client first(sim.root() + stationTarget(sim), true);
    if (sim.listening() && loggingSim.listening() && first.fetch()) bare = std::make_unique<BareServer>(first.body());
  }
  std::vector<std::string> urls(Answering server) const {
    if (server == Answering::BusSimAppMix) {
      std::vector<std::string> mix;
      for (const std::string& target : appMixTargets(sim)) mix.push_back(sim.root() + target);
      return mix;
    }
    return {url(server)};
  }
  std::string url(Answering server) const {
    const std::string root = server == Answering::BusSim          ? sim.root()
                             : server == Answering::BusSimLogging ? loggingSim.root()
                                                                  : bare->root();
    return root + stationTarget(sim);
  }
};

Servers& servers() {
  static Servers shared;
  return shared;
}

void oneClient(benchmark::State& state, Answering server, bool reuseConnection) {
  if (!servers().bare) {
    state.SkipWithError("bus-sim could not answer");
    return;
  }
  Client client(servers().url(server), reuseConnection);
  std::size_t bytes = 0;
  for (auto _ : state) {
    if (!client.fetch()) {
      state.SkipWithError("a request failed");
      break;
    }
    bytes += client.body().size();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.counters["connections"] = static_cast<double>(client.connections());
}

void BM_BusSimReusedConnection(benchmark::State& state) { oneClient(state, Answering::BusSim, true); }
BENCHMARK(BM_BusSimReusedConnection)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BareServerReusedConnection(benchmark::State& state) { oneClient(state, Answering::Bare, true); }
BENCHMARK(BM_BareServerReusedConnection)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BusSimNewConnectionEachRequest(benchmark::State& state) { oneClient(state, Answering::BusSim, false); }
BENCHMARK(BM_BusSimNewConnectionEachRequest)->Unit(benchmark::kMicrosecond)->UseRealTime();

// bus-sim's own share of a request: the reply to the same target written without
// the transport (parsing the target, dispatch, the reply's text).
void BM_BusSimReplyWithoutTransport(benchmark::State& state) {
  LoopbackSim& sim = servers().sim;
  const std::string target = "/" + stationTarget(sim);
  const bussim::RequestContext context{8 * 3600, sim.root()};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const bussim::Reply reply = sim.router().route(target, context);
    bytes += reply.body.size();
    benchmark::DoNotOptimize(reply.body.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_BusSimReplyWithoutTransport)->Unit(benchmark::kMicrosecond);

// Each iteration: every client sends this many requests one after another, all
// clients at once, each on the connection it kept from the iteration before.
constexpr int kRequestsPerRound = 20;

void keptAliveClients(benchmark::State& state, Answering server) {
  if (!servers().bare) {
    state.SkipWithError("bus-sim could not answer");
    return;
  }
  std::vector<std::unique_ptr<Client>> clients;
  const std::vector<std::string> urls = servers().urls(server);
  for (std::size_t i = 0; i < static_cast<std::size_t>(state.range(0)); ++i)
    clients.push_back(std::make_unique<Client>(urls, i, true));
  std::atomic<long long> slowestMicros{0};
  std::atomic<int> failures{0};
  for (auto _ : state) {
    std::vector<std::thread> running;
    for (auto& client : clients) {
      running.emplace_back([&client, &slowestMicros, &failures] {
        for (int i = 0; i < kRequestsPerRound; ++i) {
          const auto start = std::chrono::steady_clock::now();
          if (!client->fetch()) ++failures;
          const auto micros =
              std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
          long long known = slowestMicros.load();
          while (micros > known && !slowestMicros.compare_exchange_weak(known, micros)) {
          }
        }
      });
    }
    for (std::thread& thread : running) thread.join();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * kRequestsPerRound);
  state.counters["slowest_ms"] = static_cast<double>(slowestMicros.load()) / 1000.0;
  // Requests that gave up after the client's time-out, counted in slowest_ms.
  state.counters["failed"] = failures.load();
}

void BM_BusSimKeptAliveClients(benchmark::State& state) { keptAliveClients(state, Answering::BusSim); }
BENCHMARK(BM_BusSimKeptAliveClients)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_BusSimLoggingKeptAliveClients(benchmark::State& state) { keptAliveClients(state, Answering::BusSimLogging); }
BENCHMARK(BM_BusSimLoggingKeptAliveClients)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_BusSimKeptAliveClientsOnTheAppMix(benchmark::State& state) {
  keptAliveClients(state, Answering::BusSimAppMix);
}
BENCHMARK(BM_BusSimKeptAliveClientsOnTheAppMix)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_BareServerKeptAliveClients(benchmark::State& state) { keptAliveClients(state, Answering::Bare); }
BENCHMARK(BM_BareServerKeptAliveClients)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
