#pragma once

#include "Value.h"

#include <mutex>
#include <optional>
#include <string>

// The deployment's settings: service roots, names and titles shown to the
// rider, the city and the home page switches, read from the property list
// Config.plist in the resources folder (XML or binary). The code holds no
// default for any key: a key the file does not have reads as no value.
//
// The file is read at the first key read and every value is kept from then
// on. A file that is missing or unreadable, or whose root is not a
// dictionary, gives no value for every key and is looked for again at the
// next read.
class Config {
 public:
  static constexpr const char* kFileName = "Config.plist";

  static Config& sharedConfig();

  // The folder that holds Config.plist; by default the folder "Resources"
  // beside the running executable. Set it before the first key read.
  static void setResourcesDirectory(std::string folder);
  static std::string resourcesDirectory();

  // Forgets the loaded dictionary so that the next read loads the file again.
  static void resetForTesting();

  // The whole dictionary, loading it if needed; nothing when it cannot be loaded.
  Value dictionary();

  Value SERVERURL();
  Value ADServiceURL();
  Value ZuVoSERVERURL();
  Value ZuVoPOIServerURL();
  Value TAXISERVERURL();
  Value FirstPageAd();
  Value AppTitle();
  Value AppName();
  Value AppWebsite();
  Value ChooseCity();
  Value CityCode();
  Value DowBaiduMapCityId();
  Value lon();
  Value lat();
  Value ShowQRCode();
  Value HomeADCount();
  Value AboutUs();
  Value Tel();
  Value BaiduMapKey();
  Value ShareKeyWX();
  Value ShareSecretWX();

 private:
  Config() = default;
  Config(const Config&) = delete;
  Config& operator=(const Config&) = delete;

  Value valueFor(const char* key);
  // Loads the file when no dictionary is loaded yet; call with the lock held.
  const std::optional<Json>& loadedDictionary();

  // Keys are read at start-up from two short-lived threads as well, so the
  // load and the lookups share one lock; the dictionary itself is the cache
  // of every key's value, filled at once when the file loads.
  std::mutex mutex_;
  std::optional<Json> dictionary_;
};
