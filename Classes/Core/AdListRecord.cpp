/*
 * Reads one page of ads from a reply, leaving the defaults when "success" is missing.
 */
#include "AdListRecord.h"

#include "RecordFields.h"

AdListRecord AdListRecord::from(const Json& reply) {
  AdListRecord record;
  record.success = RecordFields::find(reply, "success") != nullptr;
  if (!record.success) return record;
  const Json& data = RecordFields::list(reply, "data");
  record.data = RecordFields::records<AdRecord>(data);
  // Taken from the reply, not record.data: five entries with one lacking "adid" keep four ads, yet
  // offersNextPage(5) still holds.
  record.dataEntries = data.size();
  return record;
}

AdListRecord AdListRecord::fromReply(const Value& reply) { return reply ? from(*reply) : AdListRecord{}; }
