#pragma once

#include "Value.h"

#include <string>

// A favourite trip plan: the plan record as the trip-planning page built it,
// whatever fields it carries, with its "name" set by the saver. Its "detail"
// stays as the plan had it; detailText() is how plans are told apart.
class RoadWayPlanRecord {
 public:
  // The plan with its "name" replaced by the given one.
  static RoadWayPlanRecord named(const std::string& name, const Json& plan);
  static RoadWayPlanRecord from(const Json& json);
  Json toJson() const { return fields_; }

  std::string name() const;
  std::string detailText() const;
  const Json& fields() const { return fields_; }

 private:
  Json fields_ = Json::object();
};
