/*
 * Keeps the offline packages of this device: their records, their downloads and the reports about
 * them. The first use goes through ensureLoaded(), which reads the state file and asks the server
 * for its list; takeList() then compares that list with the records and releases the starts that
 * waited for it. startDownload() enters a download in downloads_, and the download's callbacks
 * find their record again through idOf(). Changes of state are written to the state file, while
 * progress alone lives in memory until the next save.
 */
#include "mapkit/OfflineMapKit.h"

#include "AtomicFile.h"
#include "Console.h"
#include "DataFolder.h"
#include "FileDownloader.h"
#include "HttpRequest.h"
#include "RunLoop.h"
#include "Value.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/MapDataFile.h"
#include "mapkit/MapServerUrl.h"
#include "mapkit/OfflineMap.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mapkit {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "OfflineMaps";
constexpr const char* kStateFile = "packages.json";
constexpr double kListTimeoutSeconds = 20;

// Handed out by reference so that shared() can fill the pointer and resetShared() can empty it.
// The kit must be held by a shared_ptr, because its requests and downloads are given
// weak_from_this().
std::shared_ptr<OfflineMapKit>& instance() {
  static std::shared_ptr<OfflineMapKit> kit;
  return kit;
}

std::optional<std::string> readFile(const std::string& path) {
  // Binary mode keeps the bytes untranslated, which the size and checksum comparison depends on.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Writes the keys recordOf() reads; a key renamed on one side only would load as absent.
Json toJson(const OfflinePackageRecord& record) {
  return Json{{"id", record.cityID},   {"name", record.cityName},     {"city", record.city},
              {"ratio", record.ratio}, {"update", record.update},     {"status", record.status},
              {"size", record.size},   {"checksum", record.checksum}, {"version", record.version}};
}

// Any entry of the server's list or of the state file; wrong types read as
// absent, an entry without a usable id as nothing.
std::optional<OfflinePackageRecord> recordOf(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto number = [&](const char* key) -> std::optional<long long> {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<long long>();
  };
  const auto text = [&](const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  const auto id = number("id");
  // The bounds make the cast to int lossless and keep 0 free for idOf() to mean "no package".
  if (!id || *id <= 0 || *id > 1000000) return std::nullopt;
  OfflinePackageRecord record;
  record.cityID = static_cast<int>(*id);
  record.cityName = text("name");
  record.city = text("city");
  record.checksum = text("checksum");
  record.version = text("version");
  // A negative or missing size becomes 0, as the cast to unsigned would otherwise turn -1 into a
  // huge number.
  record.size = static_cast<std::uint64_t>(std::max(0LL, number("size").value_or(0)));
  record.ratio = static_cast<int>(std::clamp(number("ratio").value_or(0), 0LL, 100LL));
  // An entry without a status counts as paused, so it is not mistaken for a finished package.
  record.status = static_cast<int>(number("status").value_or(OfflinePackageRecord::kPaused));
  const auto update = entry.find("update");
  record.update = update != entry.end() && update->is_boolean() && update->get<bool>();
  return record;
}

}  // namespace

OfflineMapKit& OfflineMapKit::shared() {
  if (!instance()) instance() = std::make_shared<OfflineMapKit>();
  return *instance();
}

void OfflineMapKit::resetShared() {
  if (auto& kit = instance()) {
    // Cancelled before the kit is released. The next shared() builds a new kit, which reads the
    // state file again and starts with no listeners.
    for (auto& [id, download] : kit->downloads_) download->cancel();
    if (kit->listRequest_) kit->listRequest_->cancel();
  }
  instance().reset();
}

std::string OfflineMapKit::folder() { return (fs::path(DataFolder::current()) / kFolderName).string(); }

std::string OfflineMapKit::checksumOf(const std::string& bytes) {
  // Sixteen hex digits and the terminating zero. The padding matters because checksums are
  // compared as text: 0xab becomes 00000000000000ab.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(MapDataFile::checksumOf(bytes)));
  return text;
}

bool OfflineMapKit::isThePackage(const std::string& bytes, const OfflinePackageRecord& record) {
  // The size is compared first, so bytes of the wrong length are turned down without computing a
  // checksum.
  return bytes.size() == record.size && checksumOf(bytes) == record.checksum;
}

void OfflineMapKit::addListener(const std::shared_ptr<OfflineMap>& listener) {
  std::erase_if(listeners_, [](const std::weak_ptr<OfflineMap>& weak) { return weak.expired(); });
  listeners_.push_back(listener);
  ensureLoaded();
}

std::string OfflineMapKit::packagePath(int cityID) const {
  return (fs::path(folder()) / (std::to_string(cityID) + ".pkg")).string();
}

void OfflineMapKit::ensureLoaded() {
  if (loaded_) return;
  // Set before the work, so a missing or unreadable state file is not tried again on later calls.
  loaded_ = true;
  if (const auto text = readFile((fs::path(folder()) / kStateFile).string())) {
    // With exceptions off, malformed text gives a discarded value that fails the array test, and
    // the kit starts with no records.
    const Json stored = Json::parse(*text, nullptr, false);
    if (stored.is_array()) {
      for (const Json& entry : stored) {
        auto record = recordOf(entry);
        // The first entry for an id wins; later duplicates are dropped, so records_ holds one
        // record per package.
        if (!record || localRecord(record->cityID) != nullptr) continue;
        // A download does not outlive the run that started it.
        if (record->status != OfflinePackageRecord::kFinished) record->status = OfflinePackageRecord::kPaused;
        records_.push_back(*record);
      }
    }
  }
  askForList();
}

void OfflineMapKit::save() const {
  if (!DataFolder::ensureExists(folder())) return;
  Json list = Json::array();
  for (const auto& record : records_) list.push_back(toJson(record));
  platform::AtomicFile::write((fs::path(folder()) / kStateFile).string(), list.dump());
}

void OfflineMapKit::askForList() {
  const std::string& root = CityMapStore::shared().serverUrl();
  // One request at a time: a call made while one is running relies on that one's reply.
  if (root.empty() || listRequest_) return;
  listRequest_ = net::HttpRequest::requestWithURL(MapServerUrl::build(root, "map/offline/list/", {}));
  listRequest_->setTimeOutSeconds(kListTimeoutSeconds);
  // The handlers hold the kit weakly, so a reply arriving after resetShared() does nothing.
  std::weak_ptr<OfflineMapKit> weak = weak_from_this();
  listRequest_->setDidFinish([weak](net::HttpRequest& reply) {
    auto self = weak.lock();
    if (!self) return;
    self->listRequest_.reset();
    if (reply.responseStatusCode() == 200)
      self->takeList(reply.responseString());
    else
      self->startsWaitingForList_.clear();
  });
  listRequest_->setDidFail([weak](net::HttpRequest&) {
    auto self = weak.lock();
    if (!self) return;
    self->listRequest_.reset();
    self->startsWaitingForList_.clear();
  });
  listRequest_->startAsynchronous();
}

void OfflineMapKit::takeList(const std::string& body) {
  const Json list = Json::parse(body, nullptr, false);
  if (!list.is_array()) return;
  std::vector<OfflinePackageRecord> server;
  for (const Json& entry : list) {
    if (auto record = recordOf(entry)) server.push_back(*record);
  }
  // Stored before the loop, since serverRecord() and the starts below read it.
  serverList_ = server;
  for (auto& local : records_) {
    const auto offered = serverRecord(local.cityID);
    // Versions are only tested for being different, not ordered, so an older version on the server
    // also counts as a change.
    if (!offered || offered->version == local.version) continue;
    if (local.status == OfflinePackageRecord::kFinished) {
      // Only the flag changes. Size and checksum go on describing the file on the device, so
      // cityDocument() still accepts it until start() fetches the update.
      local.update = true;
      report(4, local.cityID);
    } else {
      // An unfinished package continues with the server's current one.
      local.version = offered->version;
      local.size = offered->size;
      local.checksum = offered->checksum;
    }
  }
  save();
  // The list is in by now, so these starts go ahead instead of queueing themselves again.
  const std::set<int> waiting = std::move(startsWaitingForList_);
  startsWaitingForList_.clear();
  for (int id : waiting) start(id);
}

std::optional<OfflinePackageRecord> OfflineMapKit::serverRecord(int cityID) const {
  if (!serverList_) return std::nullopt;
  for (const auto& record : *serverList_) {
    if (record.cityID == cityID) return record;
  }
  return std::nullopt;
}

// The pointer leads into records_, so adding or removing a record can invalidate it.
OfflinePackageRecord* OfflineMapKit::localRecord(int cityID) {
  for (auto& record : records_) {
    if (record.cityID == cityID) return &record;
  }
  return nullptr;
}

bool OfflineMapKit::start(int cityID) {
  ensureLoaded();
  if (!serverList_) {
    // Started once the list is in.
    if (CityMapStore::shared().serverUrl().empty()) return false;
    startsWaitingForList_.insert(cityID);
    askForList();
    // True here means only that the start is queued; whether the server offers the id is not known
    // yet.
    return true;
  }
  const auto offered = serverRecord(cityID);
  if (!offered) return false;
  OfflinePackageRecord* record = localRecord(cityID);
  if (record == nullptr) {
    records_.push_back(*offered);
    // Taken after the push_back, which may have moved the elements.
    record = &records_.back();
    record->ratio = 0;
  } else if (record->status == OfflinePackageRecord::kFinished && !record->update) {
    // Already finished and current, so there is nothing to fetch.
    return true;
  } else if (record->update) {
    // Fetching the update: the old file goes.
    std::error_code ignored;
    fs::remove(packagePath(cityID), ignored);
    *record = *offered;
    record->ratio = 0;
  }
  startDownload(*record);
  return true;
}

void OfflineMapKit::startDownload(OfflinePackageRecord& record) {
  // A second start for the same package replaces the running download, whose entry is overwritten
  // below.
  if (auto running = downloads_.find(record.cityID); running != downloads_.end()) running->second->cancel();
  const std::string url = MapServerUrl::build(CityMapStore::shared().serverUrl(),
                                              "map/offline/" + std::to_string(record.cityID) + ".pkg", {});
  record.status = OfflinePackageRecord::kDownloading;
  // A reply is kept, and replaces a partial package, only once it is the
  // package the list names.
  net::FileKind package;
  package.isWhole = [expected = record](const std::string& path) {
    const auto bytes = readFile(path);
    return bytes && isThePackage(*bytes, expected);
  };
  downloads_[record.cityID] = net::FileDownloader::shared().start(url, folder(), weak_from_this(), std::move(package));
  save();
  report(0, record.cityID);
}

bool OfflineMapKit::pause(int cityID) {
  ensureLoaded();
  OfflinePackageRecord* record = localRecord(cityID);
  if (record == nullptr) return false;
  if (auto running = downloads_.find(cityID); running != downloads_.end()) {
    running->second->cancel();
    downloads_.erase(running);
  }
  // A finished package stays finished; pausing it only saves and reports.
  if (record->status != OfflinePackageRecord::kFinished) record->status = OfflinePackageRecord::kPaused;
  save();
  report(0, cityID);
  return true;
}

bool OfflineMapKit::remove(int cityID) {
  ensureLoaded();
  if (auto running = downloads_.find(cityID); running != downloads_.end()) {
    running->second->cancel();
    downloads_.erase(running);
  }
  const auto removed = std::erase_if(records_, [&](const auto& record) { return record.cityID == cityID; });
  std::error_code ignored;
  // The file is deleted even when no record exists, though the result is then false.
  fs::remove(packagePath(cityID), ignored);
  save();
  if (removed > 0) report(0, cityID);
  return removed > 0;
}

std::vector<OfflinePackageRecord> OfflineMapKit::records() {
  ensureLoaded();
  return records_;
}

std::optional<OfflinePackageRecord> OfflineMapKit::record(int cityID) {
  ensureLoaded();
  const OfflinePackageRecord* found = localRecord(cityID);
  return found ? std::optional(*found) : std::nullopt;
}

std::optional<std::string> OfflineMapKit::cityDocument(const std::string& city) {
  ensureLoaded();
  for (const auto& record : records_) {
    if (record.city != city || record.status != OfflinePackageRecord::kFinished) continue;
    auto bytes = readFile(packagePath(record.cityID));
    // The file is checked again at each read, so one damaged or replaced since its download is
    // passed over and the next record of the city is tried.
    if (bytes && isThePackage(*bytes, record)) return bytes;
  }
  return std::nullopt;
}

int OfflineMapKit::idOf(const net::FileDownload& download) const {
  for (const auto& [id, running] : downloads_) {
    if (running.get() == &download) return id;
  }
  // No record has id 0, so callbacks from a download that was replaced or removed find no record
  // and are ignored.
  return 0;
}

void OfflineMapKit::downloadDidProgress(net::FileDownload& download, std::uint64_t received, std::uint64_t expected) {
  OfflinePackageRecord* record = localRecord(idOf(download));
  if (record == nullptr) return;
  // The record's size stands in when the reply gives no length. With 500 of 2000 bytes the ratio
  // is 25; at 510 bytes it is still 25 and nothing is reported.
  const std::uint64_t whole = expected > 0 ? expected : record->size;
  const int ratio = whole > 0 ? static_cast<int>(std::min<std::uint64_t>(100, received * 100 / whole)) : 0;
  if (ratio == record->ratio) return;
  record->ratio = ratio;
  report(0, record->cityID);
}

// The download finishes only with the package the list names (its kind).
void OfflineMapKit::downloadDidFinish(net::FileDownload& download, bool /*success*/, const std::string& /*path*/) {
  // Looked up before the erase, since idOf() searches the entries of downloads_.
  const int id = idOf(download);
  downloads_.erase(id);
  OfflinePackageRecord* record = localRecord(id);
  if (record == nullptr) return;
  record->status = OfflinePackageRecord::kFinished;
  record->ratio = 100;
  record->update = false;
  save();
  report(0, id);
}

void OfflineMapKit::downloadDidFail(net::FileDownload& download, const std::string& error) {
  const int id = idOf(download);
  downloads_.erase(id);
  OfflinePackageRecord* record = localRecord(id);
  if (record == nullptr) return;
  platform::Console::log("离线包下载失败: " + error);
  record->status = OfflinePackageRecord::kPaused;
  // What is left on the device: a reply that was not the package leaves
  // the partial file as it was, or none when no rest can make it whole.
  std::error_code missing;
  const std::uintmax_t kept = fs::file_size(packagePath(id), missing);
  record->ratio =
      missing || record->size == 0 ? 0 : static_cast<int>(std::min<std::uint64_t>(100, kept * 100 / record->size));
  save();
  report(0, id);
}

void OfflineMapKit::report(int type, int state) {
  std::erase_if(listeners_, [](const std::weak_ptr<OfflineMap>& weak) { return weak.expired(); });
  for (const auto& weak : listeners_) {
    // Posted rather than called directly, so a listener that calls start() or remove() in response
    // does not change records_ while takeList() is looping over it. The weak pointer is tried
    // again on delivery, as the listener may be gone by then.
    platform::RunLoop::main().post([weak, type, state] {
      if (auto listener = weak.lock()) listener->report(type, state);
    });
  }
}

}  // namespace mapkit
