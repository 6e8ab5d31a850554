#pragma once

#include "Value.h"

#include <array>
#include <string>
#include <vector>

// One of the rider's own messages with the operator's answer.
struct FeedbackRecord {
  // An entry holds the rider's message. Entries of a list without it make no row.
  static constexpr std::array kKeys{"Content"};

  std::string Content;
  std::string AnsContent;
  std::string QueTime;
  std::string AnsTime;

  static FeedbackRecord from(const Json& entry);
  static std::vector<FeedbackRecord> listFrom(const Json& list);
  static std::vector<FeedbackRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<FeedbackRecord>{};
  }
  // The entry again, under the service's keys.
  Json toJson() const;

  bool operator==(const FeedbackRecord&) const = default;
};
