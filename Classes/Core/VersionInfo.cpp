/*
 * Reads the offered version from a reply; fromReply refuses anything but an object, while from
 * also keeps the whole object in raw.
 */
#include "VersionInfo.h"

#include "RecordFields.h"

VersionInfo VersionInfo::from(const Json& reply) {
  VersionInfo info;
  info.EditionNum = RecordFields::text(reply, "EditionNum");
  info.UrlStr = RecordFields::text(reply, "UrlStr");
  if (reply.is_object()) info.raw = reply;
  return info;
}

std::optional<VersionInfo> VersionInfo::fromReply(const Value& reply) {
  if (!reply || !reply->is_object()) return std::nullopt;
  return from(*reply);
}
