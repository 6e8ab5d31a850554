#pragma once

#include "Value.h"

#include <string>

// A favourite trip plan: the plan record as the trip-planning page built it,
// whatever fields it carries, with its "name" set by the saver and the names
// of its two ends ("beginPointName", "overPointName"). Its "detail" stays as
// the plan had it; detailText() is how plans are told apart. The whole
// record is the plan the detail pager reads its steps from (fields()).
class RoadWayPlanRecord {
 public:
  // The plan with its "name" replaced by the given one.
  static RoadWayPlanRecord named(const std::string& name, const Json& plan);
  static RoadWayPlanRecord from(const Json& json);
  Json toJson() const { return fields_; }

  std::string name() const;
  std::string detailText() const;
  std::string beginPointName() const;
  std::string overPointName() const;
  const Json& fields() const { return fields_; }

 private:
  Json fields_ = Json::object();
};
