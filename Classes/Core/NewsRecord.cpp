/*
 * Reads a news entry into text fields beside a copy of the whole entry, and writes that copy back
 * with the fields laid over it.
 */
#include "NewsRecord.h"

#include "RecordFields.h"

#include <utility>

NewsRecord NewsRecord::from(const Json& entry) {
  NewsRecord record;
  record.ID = RecordFields::text(entry, "ID");
  record.Title = RecordFields::text(entry, "Title");
  record.Content = RecordFields::text(entry, "Content");
  record.ContentHtml = RecordFields::text(entry, "ContentHtml");
  record.RealeaseTime = RecordFields::text(entry, "RealeaseTime");
  if (entry.is_object()) record.raw = entry;
  return record;
}

std::vector<NewsRecord> NewsRecord::listFrom(const Json& list) { return RecordFields::records<NewsRecord>(list); }

// Each key is paired with the address of its member; a new text field must be added both here and
// in from.
Json NewsRecord::toJson() const {
  return RecordFields::withTexts(raw, {{"ID", &ID},
                                       {"Title", &Title},
                                       {"Content", &Content},
                                       {"ContentHtml", &ContentHtml},
                                       {"RealeaseTime", &RealeaseTime}});
}

// "System.Byte[]" is what .NET gives when a byte array is turned into text, so it holds no markup.
bool NewsRecord::hasHtmlBody() const { return !ContentHtml.empty() && ContentHtml != "System.Byte[]"; }
