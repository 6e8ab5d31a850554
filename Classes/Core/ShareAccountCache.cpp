/*
 * Keeps the share accounts as one list in a property-list file. updateAccount reads the whole list
 * through entries(), changes or appends one entry, and writes the whole list back.
 */
#include "ShareAccountCache.h"

#include "LocalizedStrings.h"
#include "PlistFile.h"
#include "ShareAccountRecord.h"

#include <filesystem>
#include <system_error>

std::string ShareAccountCache::defaultPath() {
  std::error_code error;
  // The error_code overload reports failure without throwing, and the next line then falls back to
  // /tmp.
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  return ((error ? std::filesystem::path("/tmp") : folder) / kFileName).string();
}

std::string ShareAccountCache::platformTitle(long long code) {
  switch (code) {
    case 1: return LocalizedStrings::localizedString("TEXT_SINA_WEIBO");
    case 2: return LocalizedStrings::localizedString("TEXT_TENCENT_WEIBO");
    case 5: return LocalizedStrings::localizedString("TEXT_DOUBAN");
    case 6: return LocalizedStrings::localizedString("TEXT_QZONE");
    case 7: return LocalizedStrings::localizedString("TEXT_RENREN");
    case 8: return LocalizedStrings::localizedString("TEXT_KAIXIN");
    case 10: return "Facebook";
    case 11: return "Twitter";
    case 14: return "Google+";
    case 16: return "LinkedIn";
    case 25: return "Instapaper";
    case 27: return LocalizedStrings::localizedString("TEXT_YOUDAO_NOTE");
    default: return LocalizedStrings::localizedString("TEXT_UNKNOWN");
  }
}

Json ShareAccountCache::entries() const {
  const Value list = platform::PlistFile::read(path_);
  // A file that cannot be read or holds no list counts as empty, so the next update starts a new
  // list.
  if (!list || !list->is_array()) return Json::array();
  return *list;
}

bool ShareAccountCache::updateAccount(long long platformCode, const std::string& nickname) {
  Json list = entries();
  bool matched = false;
  for (auto& entry : list) {
    // The key is tested first because [] on a non-const object would insert a null "type".
    if (!entry.is_object() || integerValueOf(entry.contains("type") ? Value(entry["type"]) : Value()) != platformCode) {
      continue;
    }
    // Only the nickname changes; the entry's other keys, its title among them, stay as stored.
    entry["username"] = nickname;
    matched = true;
    // Only the first entry of the platform is updated; later ones with the same code are left
    // alone.
    break;
  }
  if (!matched) list.push_back(ShareAccountRecord{platformCode, platformTitle(platformCode), nickname}.toJson());
  return platform::PlistFile::writeAtomically(path_, list);
}
