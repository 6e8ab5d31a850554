#pragma once

#include "Value.h"

#include <array>
#include <string>
#include <vector>

// An entry of the older feedback list: a message and its answer.
struct LegacyFeedbackRecord {
  // An entry holds the rider's message. Entries of a list without it make no row.
  static constexpr std::array kKeys{"Quescontent"};

  std::string Quescontent;
  std::string Answcontent;

  static LegacyFeedbackRecord from(const Json& entry);
  static std::vector<LegacyFeedbackRecord> listFrom(const Json& list);
  static std::vector<LegacyFeedbackRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<LegacyFeedbackRecord>{};
  }
};
