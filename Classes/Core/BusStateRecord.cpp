/*
 * Reads one vehicle's state from a reply, or gives a default record when there is none. Callers
 * ask isKnownVehicle first and then hasPosition before using the coordinates.
 */
#include "BusStateRecord.h"

#include "RecordFields.h"

BusStateRecord BusStateRecord::from(const Json& reply) {
  BusStateRecord record;
  record.Busid = RecordFields::any(reply, "Busid");
  // Longitude alone decides hasPosition, so it keeps null and absent apart from a number; Latitude
  // is a plain double whose 0 says nothing by itself.
  record.Longitude = RecordFields::nullableDegrees(reply, "Longitude");
  record.Latitude = RecordFields::degrees(reply, "Latitude");
  record.BusName = RecordFields::nullableText(reply, "BusName");
  record.Routename = RecordFields::nullableText(reply, "Routename");
  record.CurrShiftInfo = RecordFields::nullableText(reply, "CurrShiftInfo");
  record.NextShiftInfo = RecordFields::nullableText(reply, "NextShiftInfo");
  record.OnoffworkInfo = RecordFields::nullableText(reply, "OnoffworkInfo");
  record.Rundirtion = RecordFields::nullableText(reply, "Rundirtion");
  return record;
}

BusStateRecord BusStateRecord::fromReply(const Value& reply) { return reply ? from(*reply) : BusStateRecord{}; }
