/*
 * Reads a page of articles and the page count, each on its own, so a reply may give one without
 * the other.
 */
#include "ArticleListRecord.h"

#include "RecordFields.h"

#include <algorithm>
#include <limits>

ArticleListRecord ArticleListRecord::from(const Json& reply) {
  ArticleListRecord record;
  const Json* list = RecordFields::find(reply, "ArticleList");
  if (list != nullptr && list->is_array()) {
    record.ArticleList = ArticleRecord::listFrom(*list);
    record.articleEntries = list->size();
  }
  const long long count = RecordFields::wholeNumber(RecordFields::object(reply, "PageInfo"), "PageCount");
  // Clamped while still a long long, since narrowing first could change the value: -3 becomes 0
  // and 3000000000 the largest int.
  record.PageCount = static_cast<int>(std::clamp<long long>(count, 0, std::numeric_limits<int>::max()));
  return record;
}
