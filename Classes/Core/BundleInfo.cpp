#include "BundleInfo.h"

#include "Config.h"
#include "PlistFile.h"

std::string BundleInfo::CFBundleShortVersionString() { return text("CFBundleShortVersionString"); }

std::string BundleInfo::CFBundleDisplayName() { return text("CFBundleDisplayName"); }

// Read at each call: it happens once or twice per run, and the resources
// folder may be chosen after start.
std::string BundleInfo::text(const char* key) {
  const Value info = platform::PlistFile::read(Config::resourcesDirectory() + "/" + kFileName);
  if (!info || !info->is_object()) return {};
  const auto found = info->find(key);
  if (found == info->end() || !found->is_string()) return {};
  return found->get<std::string>();
}
