#include "LegacyFeedbackRecord.h"

#include "RecordFields.h"

LegacyFeedbackRecord LegacyFeedbackRecord::from(const Json& entry) {
  return LegacyFeedbackRecord{RecordFields::text(entry, "Quescontent"), RecordFields::text(entry, "Answcontent")};
}

std::vector<LegacyFeedbackRecord> LegacyFeedbackRecord::listFrom(const Value& list) {
  return RecordFields::records<LegacyFeedbackRecord>(list);
}
