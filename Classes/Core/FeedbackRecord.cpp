/*
 * Reads a feedback entry into four text fields and writes them back under the same keys. Other
 * fields of the entry are not kept, so they are gone after from and toJson.
 */
#include "FeedbackRecord.h"

#include "RecordFields.h"

FeedbackRecord FeedbackRecord::from(const Json& entry) {
  FeedbackRecord record;
  record.Content = RecordFields::text(entry, "Content");
  record.AnsContent = RecordFields::text(entry, "AnsContent");
  record.QueTime = RecordFields::text(entry, "QueTime");
  record.AnsTime = RecordFields::text(entry, "AnsTime");
  return record;
}

std::vector<FeedbackRecord> FeedbackRecord::listFrom(const Json& list) {
  return RecordFields::records<FeedbackRecord>(list);
}

Json FeedbackRecord::toJson() const {
  return Json{{"Content", Content}, {"AnsContent", AnsContent}, {"QueTime", QueTime}, {"AnsTime", AnsTime}};
}
