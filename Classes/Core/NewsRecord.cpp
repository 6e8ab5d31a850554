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

std::vector<NewsRecord> NewsRecord::listFrom(const Value& list) { return RecordFields::records<NewsRecord>(list); }

Json NewsRecord::toJson() const {
  Json json = raw.is_object() ? raw : Json::object();
  // A field is written only where it no longer reads back the same, so
  // that an id that came as a number stays a number.
  if (RecordFields::text(json, "ID") != ID) json["ID"] = ID;
  const std::pair<const char*, const std::string*> texts[] = {
      {"Title", &Title}, {"Content", &Content}, {"ContentHtml", &ContentHtml}, {"RealeaseTime", &RealeaseTime}};
  for (const auto& [key, value] : texts) {
    if (RecordFields::text(json, key) != *value) json[key] = *value;
  }
  return json;
}

bool NewsRecord::hasHtmlBody() const { return !ContentHtml.empty() && ContentHtml != "System.Byte[]"; }
