/*
 * Reads the line map's reply into typed vehicle positions while passing StalineCon through unread;
 * an absent reply gives a record with no vehicles.
 */
#include "BusPositionListRecord.h"

#include "RecordFields.h"

BusPositionListRecord BusPositionListRecord::from(const Json& reply) {
  BusPositionListRecord record;
  record.StalineCon = RecordFields::any(reply, "StalineCon");
  record.BusPosList = RecordFields::records<BusPositionRecord>(RecordFields::list(reply, "BusPosList"));
  return record;
}

BusPositionListRecord BusPositionListRecord::fromReply(const Value& reply) {
  return reply ? from(*reply) : BusPositionListRecord{};
}
