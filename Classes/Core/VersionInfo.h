#pragma once

#include "Value.h"

#include <optional>
#include <string>

// The newest version the service offers. The reply object is kept whole:
// it is stored as it came.
struct VersionInfo {
  std::string EditionNum;
  std::string UrlStr;
  Json raw = Json::object();

  static VersionInfo from(const Json& reply);
  // Nothing unless the reply is a record.
  static std::optional<VersionInfo> fromReply(const Value& reply);
  // The installed version is current when its text equals EditionNum exactly.
  bool isInstalled(const std::string& installedVersion) const { return EditionNum == installedVersion; }
};
