#include "TripPointRecord.h"

#include "CoordinateText.h"
#include "RecordFields.h"

namespace {

constexpr const char* kKeys[] = {"HasPoint", "StationID", "StationName", "StationMemo", "Longitude", "Latitude"};

// "-118.78" or "32": an optional sign, digits, at most one point with digits after it.
bool isDecimalNumber(const std::string& text) {
  std::size_t at = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  const std::size_t wholeStart = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  if (at == wholeStart) return false;
  if (at == text.size()) return true;
  if (text[at] != '.') return false;
  const std::size_t fractionStart = ++at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at == text.size() && at > fractionStart;
}

}  // namespace

std::string TripPointRecord::textForm(const Json& value) {
  if (value.is_null()) return kAbsent;
  if (value.is_string() || value.is_number()) return RecordFields::textOf(value);
  return value.dump();
}

void TripPointRecord::fill(const Json& stationId, const Json& stationName, const Json& stationMemo,
                           const Json& longitude, const Json& latitude) {
  fields_ = Json{{"HasPoint", "1"},
                 {"StationID", textForm(stationId)},
                 {"StationName", textForm(stationName)},
                 {"StationMemo", textForm(stationMemo)},
                 {"Longitude", textForm(longitude)},
                 {"Latitude", textForm(latitude)}};
}

void TripPointRecord::fillFrom(const Json& stored) {
  clear();
  if (!stored.is_object()) return;
  for (const char* key : kKeys) {
    const auto found = stored.find(key);
    if (found != stored.end()) fields_[key] = textForm(*found);
  }
}

std::string TripPointRecord::field(const char* key) const {
  const auto found = fields_.find(key);
  return found == fields_.end() ? std::string() : textForm(*found);
}

std::optional<std::string> TripPointRecord::endpoint() const {
  if (!hasPoint()) return std::nullopt;
  const std::string longitude = CoordinateText::formatLonLat(field("Longitude"));
  const std::string latitude = CoordinateText::formatLonLat(field("Latitude"));
  if (!isDecimalNumber(longitude) || !isDecimalNumber(latitude)) return std::nullopt;
  return longitude + "," + latitude;
}
