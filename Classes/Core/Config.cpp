/*
 * Answers configuration lookups from one parsed property list held in memory. The key getters pass
 * their key to valueFor, which takes the instance lock, has loadedDictionary read the file if
 * nothing is held yet, and copies one entry out. The folder is separate process-wide state with
 * its own lock, which is taken inside the instance lock while loading, so code holding the folder
 * lock must not ask for a key. A folder set after a successful load has no effect until
 * resetForTesting drops the dictionary.
 */
#include "Config.h"

#include "PlistReader.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

namespace {

std::mutex& resourcesMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<std::string>& chosenResourcesDirectory() {
  static std::optional<std::string> folder;
  return folder;
}

// An executable at /opt/app/bin/run gives /opt/app/bin/Resources. When the link cannot be read,
// the relative name is used and resolves against the working directory.
std::string folderBesideExecutable() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "Resources";
  return (executable.parent_path() / "Resources").string();
}

}  // namespace

Config& Config::sharedConfig() {
  // A function-local static is initialised exactly once, even when the first
  // calls come from several threads at the same time.
  static Config* const instance = new Config();
  return *instance;
}

void Config::setResourcesDirectory(std::string folder) {
  const std::lock_guard lock(resourcesMutex());
  chosenResourcesDirectory() = std::move(folder);
}

std::string Config::resourcesDirectory() {
  const std::lock_guard lock(resourcesMutex());
  // The default is stored once worked out, and a later setResourcesDirectory still replaces it.
  if (!chosenResourcesDirectory()) chosenResourcesDirectory() = folderBesideExecutable();
  return *chosenResourcesDirectory();
}

void Config::resetForTesting() {
  Config& config = sharedConfig();
  const std::lock_guard lock(config.mutex_);
  config.dictionary_.reset();
}

// The reference points into dictionary_, so it may be used only while mutex_ is held; a reset
// would empty it.
const std::optional<Json>& Config::loadedDictionary() {
  if (!dictionary_) dictionary_ = PlistReader::readDictionaryFile(std::filesystem::path(resourcesDirectory()) / kFileName);
  return dictionary_;
}

Value Config::dictionary() {
  const std::lock_guard lock(mutex_);
  return loadedDictionary();
}

Value Config::valueFor(const char* key) {
  const std::lock_guard lock(mutex_);
  const std::optional<Json>& loaded = loadedDictionary();
  if (!loaded) return std::nullopt;
  const auto found = loaded->find(key);
  if (found == loaded->end()) return std::nullopt;
  // Returned as a copy, so the caller can use it after the lock is released.
  return *found;
}

Value Config::SERVERURL() { return valueFor("SERVERURL"); }
Value Config::ADServiceURL() { return valueFor("ADServiceURL"); }
Value Config::ZuVoSERVERURL() { return valueFor("ZuVoSERVERURL"); }
Value Config::ZuVoPOIServerURL() { return valueFor("ZuVoPOIServerURL"); }
Value Config::TAXISERVERURL() { return valueFor("TAXISERVERURL"); }
Value Config::FirstPageAd() { return valueFor("FirstPageAd"); }
Value Config::AppTitle() { return valueFor("AppTitle"); }
Value Config::AppName() { return valueFor("AppName"); }
Value Config::AppWebsite() { return valueFor("AppWebsite"); }
Value Config::ChooseCity() { return valueFor("ChooseCity"); }
Value Config::CityCode() { return valueFor("CityCode"); }
Value Config::DowBaiduMapCityId() { return valueFor("DowBaiduMapCityId"); }
Value Config::lon() { return valueFor("lon"); }
Value Config::lat() { return valueFor("lat"); }
Value Config::ShowQRCode() { return valueFor("ShowQRCode"); }
Value Config::HomeADCount() { return valueFor("HomeADCount"); }
Value Config::AboutUs() { return valueFor("AboutUs"); }
Value Config::Tel() { return valueFor("Tel"); }
Value Config::BaiduMapKey() { return valueFor("BaiduMapKey"); }
Value Config::ShareKeyWX() { return valueFor("ShareKeyWX"); }
Value Config::ShareSecretWX() { return valueFor("ShareSecretWX"); }
