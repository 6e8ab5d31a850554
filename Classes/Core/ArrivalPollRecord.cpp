/*
 * Reads the reminder poll's reply, keeping BusID as JSON rather than text so that vehicleQualifies
 * can tell null from a value.
 */
#include "ArrivalPollRecord.h"

#include "RecordFields.h"

ArrivalPollRecord ArrivalPollRecord::from(const Json& reply) {
  ArrivalPollRecord record;
  record.BusID = RecordFields::any(reply, "BusID");
  record.BusName = RecordFields::text(reply, "BusName");
  record.ExpInfo = RecordFields::text(reply, "ExpInfo");
  return record;
}

ArrivalPollRecord ArrivalPollRecord::fromReply(const Value& reply) {
  return reply ? from(*reply) : ArrivalPollRecord{};
}
