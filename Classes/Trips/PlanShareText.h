#pragma once

#include <string>
#include <vector>

namespace mapkit {
struct TransitPlan;
}

// The text the plan list shares: a heading naming the two ends, then each
// plan's number, line chain, stops, walking and length, all run together.
class PlanShareText {
 public:
  static std::string of(const std::string& beginPointName, const std::string& overPointName,
                        const std::vector<mapkit::TransitPlan>& plans);
};
