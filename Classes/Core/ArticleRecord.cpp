/*
 * Builds articles from the "Name" text of their entries, singly or as a list.
 */
#include "ArticleRecord.h"

#include "RecordFields.h"

ArticleRecord ArticleRecord::from(const Json& entry) { return ArticleRecord{RecordFields::text(entry, "Name")}; }

std::vector<ArticleRecord> ArticleRecord::listFrom(const Json& list) {
  return RecordFields::records<ArticleRecord>(list);
}
