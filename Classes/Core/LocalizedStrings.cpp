/*
 * Looks up one text in the strings table and falls back to the key; no table is kept here between
 * calls.
 */
#include "LocalizedStrings.h"

#include "Config.h"
#include "PlistFile.h"

std::string LocalizedStrings::localizedString(const std::string& key) {
  const Value table = platform::PlistFile::read(Config::resourcesDirectory() + "/" + kFileName);
  if (!table || !table->is_object()) return key;
  const auto found = table->find(key);
  // A non-string entry counts as missing, since get<std::string> would throw on it.
  if (found == table->end() || !found->is_string()) return key;
  return found->get<std::string>();
}
