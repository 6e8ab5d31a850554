// The cost of one store write on a database file, for the 12 KB reply text
// the station page keeps on every refresh: written again unchanged, and
// changed each time. A changed write waits for the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "KeyValueStore.h"

namespace {

constexpr std::size_t kReplyBytes = 12 * 1024;

// A reply-like JSON text of about 12 KB whose first digits carry `variant`.
std::string replyText(long variant) {
  std::string text = "[";
  text += std::to_string(variant);
  for (int entry = 0; text.size() < kReplyBytes; ++entry) {
    text += R"(,{"RouteID":")";
    text += std::to_string(1001 + entry);
    text += R"(","RouteName":"13路","StationName":"文昌商城","ForeCastInfo1":"还有2站"})";
  }
  return text + "]";
}

// A store on a fresh file in the temporary folder, removed afterwards.
class StoreOnDisk {
 public:
  StoreOnDisk()
      : folder_(std::filesystem::temp_directory_path() / ("busrider-store-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
    store_ = std::make_unique<store::KeyValueStore>((folder_ / store::KeyValueStore::kFileName).string());
  }
  ~StoreOnDisk() {
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  store::KeyValueStore& store() { return *store_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<store::KeyValueStore> store_;
};

void BM_StoreSetUnchangedReply(benchmark::State& state) {
  StoreOnDisk disk;
  const Value reply = Json(replyText(0));
  disk.store().set("station-reply", reply);
  for (auto _ : state) disk.store().set("station-reply", reply);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kReplyBytes));
}
BENCHMARK(BM_StoreSetUnchangedReply)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StoreSetChangedReply(benchmark::State& state) {
  StoreOnDisk disk;
  const Value replies[] = {Json(replyText(0)), Json(replyText(1))};
  long round = 0;
  for (auto _ : state) disk.store().set("station-reply", replies[++round % 2]);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kReplyBytes));
}
BENCHMARK(BM_StoreSetChangedReply)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
