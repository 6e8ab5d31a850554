/*
 * Settles which folder holds the application's data and creates it on request. A folder given to
 * setCurrent() wins; otherwise the path is worked out from the environment at each call, and
 * nothing touches the disk before ensureExists().
 */
#include "DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr const char* kApplicationFolder = "busrider";

// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialisation.
std::optional<std::string>& chosenFolder() {
  static std::optional<std::string> folder;
  return folder;
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  // Without HOME (a bare service environment) the account database knows it.
  if (const passwd* account = getpwuid(getuid()); account != nullptr && account->pw_dir != nullptr) {
    return account->pw_dir;
  }
  return ".";
}

}  // namespace

std::string DataFolder::defaultPath() {
  // Relative values of XDG_DATA_HOME are invalid by the convention and ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') {
    return (std::filesystem::path(dataHome) / kApplicationFolder).string();
  }
  return (std::filesystem::path(homeFolder()) / ".local" / "share" / kApplicationFolder).string();
}

std::string DataFolder::current() {
  return chosenFolder().value_or(defaultPath());
}

void DataFolder::setCurrent(std::string folder) {
  chosenFolder() = std::move(folder);
}

void DataFolder::useDefault() { chosenFolder().reset(); }

bool DataFolder::ensureExists(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // This check alone decides: a folder that was already there gives true, a plain file of that
  // name gives false.
  return std::filesystem::is_directory(folder, error);
}
