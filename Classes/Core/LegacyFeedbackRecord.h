#pragma once

#include "Value.h"

#include <string>
#include <vector>

// An entry of the older feedback list: a message and its answer.
struct LegacyFeedbackRecord {
  std::string Quescontent;
  std::string Answcontent;

  static LegacyFeedbackRecord from(const Json& entry);
  static std::vector<LegacyFeedbackRecord> listFrom(const Json& list);
  static std::vector<LegacyFeedbackRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<LegacyFeedbackRecord>{};
  }
};
