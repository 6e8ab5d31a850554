#include "AdListRecord.h"

#include "RecordFields.h"

AdListRecord AdListRecord::from(const Json& reply) {
  AdListRecord record;
  record.success = RecordFields::find(reply, "success") != nullptr;
  if (record.success) record.data = RecordFields::records<AdRecord>(RecordFields::list(reply, "data"));
  return record;
}

AdListRecord AdListRecord::fromReply(const Value& reply) { return reply ? from(*reply) : AdListRecord{}; }
