#include "StationOpenSection.h"

#include "PublicMethod.h"

void StationOpenSection::store(int section) { PublicMethod::setObject(Json(std::to_string(section)), kStoreKey); }

void StationOpenSection::clear() { PublicMethod::setObject(Json(""), kStoreKey); }

std::optional<std::string> StationOpenSection::stored() {
  const std::string text = textValueOf(PublicMethod::getObjectForKey(kStoreKey));
  if (text.empty()) return std::nullopt;
  return text;
}
