#include "RoadWayPlanRecord.h"

#include "RecordFields.h"

RoadWayPlanRecord RoadWayPlanRecord::named(const std::string& name, const Json& plan) {
  RoadWayPlanRecord record = from(plan);
  record.fields_["name"] = name;
  return record;
}

RoadWayPlanRecord RoadWayPlanRecord::from(const Json& json) {
  RoadWayPlanRecord record;
  if (json.is_object()) record.fields_ = json;
  return record;
}

std::string RoadWayPlanRecord::name() const { return RecordFields::text(fields_, "name"); }

std::string RoadWayPlanRecord::beginPointName() const { return RecordFields::text(fields_, "beginPointName"); }

std::string RoadWayPlanRecord::overPointName() const { return RecordFields::text(fields_, "overPointName"); }

std::string RoadWayPlanRecord::detailText() const {
  // A detail that is itself a list or record is compared by its full text,
  // so two different structured details never count as the same plan.
  const auto found = fields_.find("detail");
  if (found != fields_.end() && found->is_structured()) return found->dump();
  return RecordFields::text(fields_, "detail");
}
