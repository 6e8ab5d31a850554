/*
 * Reads lines from a bare list or from a reply's RouteList; entries without a usable RouteID are
 * skipped.
 */
#include "RouteRecord.h"

#include "RecordFields.h"

RouteRecord RouteRecord::from(const Json& entry) {
  // Filled by position, so the order must follow the member declarations.
  return RouteRecord{RecordFields::text(entry, "RouteName"), RecordFields::text(entry, "RouteID")};
}

std::vector<RouteRecord> RouteRecord::listFrom(const Json& list) { return RecordFields::records<RouteRecord>(list); }

std::vector<RouteRecord> RouteRecord::listFromReply(const Value& reply) {
  if (!reply) return {};
  return RecordFields::records<RouteRecord>(RecordFields::list(*reply, "RouteList"));
}
