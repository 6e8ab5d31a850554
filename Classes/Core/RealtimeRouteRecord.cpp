/*
 * Reads the reply of one direction, station entries included; an empty reply gives a default
 * record, which does not count as ended.
 */
#include "RealtimeRouteRecord.h"

#include "RecordFields.h"

RealtimeRouteRecord RealtimeRouteRecord::from(const Json& reply) {
  RealtimeRouteRecord record;
  // Read as text so that the number 1 and the text "1" both count as ended.
  record.IsEnd = RecordFields::text(reply, "IsEnd");
  record.RStaRealTInfoList =
      RecordFields::records<RealtimeStationRecord>(RecordFields::list(reply, "RStaRealTInfoList"));
  return record;
}

RealtimeRouteRecord RealtimeRouteRecord::fromReply(const Value& reply) {
  return reply ? from(*reply) : RealtimeRouteRecord{};
}
