#pragma once

#include "Value.h"

#include <string>

// One signed-in sharing account as the share-account cache file keeps it.
struct ShareAccountRecord {
  long long type = 0;  // the sharing kit's platform code
  std::string title;   // the platform's display name
  std::string username;

  Json toJson() const { return Json{{"type", type}, {"title", title}, {"username", username}}; }
};
