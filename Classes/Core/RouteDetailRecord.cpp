/*
 * Reads a line with its directions, each built by SegmentRecord from the nested SegmentList.
 */
#include "RouteDetailRecord.h"

#include "RecordFields.h"

RouteDetailRecord RouteDetailRecord::from(const Json& entry) {
  RouteDetailRecord record;
  record.RouteName = RecordFields::text(entry, "RouteName");
  record.SegmentList = RecordFields::records<SegmentRecord>(RecordFields::list(entry, "SegmentList"));
  return record;
}

std::optional<RouteDetailRecord> RouteDetailRecord::firstFrom(const Json& reply) {
  // The order matters: front() may only be called on an array that has an element.
  if (!reply.is_array() || reply.empty() || !reply.front().is_object()) return std::nullopt;
  return from(reply.front());
}
