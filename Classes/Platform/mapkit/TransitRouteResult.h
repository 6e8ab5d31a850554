#pragma once

#include "Coordinate2D.h"
#include "mapkit/MapPoint.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace mapkit {

// Which of the journeys between two points a transit search prefers.
enum class TransitPolicy {
  LeastTime = 3,
  LeastTransfer = 4,
  LeastWalking = 5,
};

// A transit search: the city, the two ends and, when set, the policy (the
// kit's default is LeastTime).
struct TransitRoutePlanOption {
  std::string city{};
  Coordinate2D from{};
  Coordinate2D to{};
  std::optional<TransitPolicy> policy{};
};

// The line a bus or subway leg rides: its title, the map kit's line id and
// the number of stops it passes.
struct StepLine {
  std::string title;
  std::string uid;
  int passStationNum = 0;

  bool operator==(const StepLine&) const = default;
};

// Where a leg begins or ends.
struct StepPoint {
  std::string title;
  Coordinate2D location;

  bool operator==(const StepPoint&) const = default;
};

// One leg of a plan.
struct TransitStep {
  enum class Kind { Bus = 0, Subway = 1, Walking = 2 };

  Kind kind = Kind::Walking;
  // Set on bus and subway legs.
  std::optional<StepLine> vehicleInfo;
  int distance = 0;
  std::string instruction;
  StepPoint entrance;
  StepPoint exit;
  // The leg's course in projected map points.
  std::vector<MapPoint> points;

  bool operator==(const TransitStep&) const = default;
};

// One plan of a transit search: its legs in order, its length in metres,
// how long it takes (whole days, remaining hours, remaining minutes) and
// its two ends.
struct TransitPlan {
  std::vector<TransitStep> steps;
  int distance = 0;
  int days = 0;
  int hours = 0;
  int minutes = 0;
  Coordinate2D starting;
  Coordinate2D terminal;

  // A plan as the map server writes it (courses as [longitude, latitude]
  // pairs), and back; nothing for a value that is not one.
  static std::optional<TransitPlan> fromJson(const nlohmann::json& plan);
  nlohmann::json toJson() const;

  bool operator==(const TransitPlan&) const = default;
};

// What a transit search answers: its plans, in the kit's order.
struct TransitRouteResult {
  std::vector<TransitPlan> plans;

  // The result in a reply body ({"plans": [...]}), or nothing when the body
  // is not one.
  static std::optional<TransitRouteResult> fromJson(const std::string& text);
};

}  // namespace mapkit
