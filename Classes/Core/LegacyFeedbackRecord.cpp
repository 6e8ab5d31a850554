/*
 * Reads entries of the older feedback list; it has no writer back to JSON.
 */
#include "LegacyFeedbackRecord.h"

#include "RecordFields.h"

LegacyFeedbackRecord LegacyFeedbackRecord::from(const Json& entry) {
  // Filled by position: both members are strings, so a swapped order would still compile.
  return LegacyFeedbackRecord{RecordFields::text(entry, "Quescontent"), RecordFields::text(entry, "Answcontent")};
}

std::vector<LegacyFeedbackRecord> LegacyFeedbackRecord::listFrom(const Json& list) {
  return RecordFields::records<LegacyFeedbackRecord>(list);
}
