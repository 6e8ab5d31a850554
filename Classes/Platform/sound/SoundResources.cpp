/*
 * Finds a sound's path inside one process-wide folder, trying the asked type before WAV. The
 * folder is read at each lookup, so setSearchPath affects only later pathFor calls, not paths
 * already handed out.
 */
#include "sound/SoundResources.h"

#include <filesystem>

namespace sound {

namespace {

std::string& searchPathSlot() {
  static std::string path = "Resources/sounds";
  return path;
}

bool isPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

void SoundResources::setSearchPath(const std::string& directory) { searchPathSlot() = directory; }

std::string SoundResources::searchPath() { return searchPathSlot(); }

std::string SoundResources::pathFor(const std::string& name, const std::string& type) {
  // Names come from settings: never let one leave the sounds folder.
  if (!isPlainName(name) || type.find('/') != std::string::npos) return {};
  const std::filesystem::path folder(searchPathSlot());
  std::error_code ignored;
  for (const std::string& extension : {type, std::string("wav")}) {
    // An empty type would build a name ending in a bare dot, so the lookup goes straight on to
    // wav.
    if (extension.empty()) continue;
    const auto candidate = folder / (name + "." + extension);
    if (std::filesystem::is_regular_file(candidate, ignored)) return candidate.string();
  }
  return {};
}

}  // namespace sound
