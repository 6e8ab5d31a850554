/*
 * Reads nearby places into a variant of three record types and writes them back. For a list the
 * caller names the kind, while a lone entry is told apart by its keys.
 */
#include "NearbyEntry.h"

#include "RecordFields.h"

namespace {

template <class Record>
std::vector<NearbyEntry> entriesOf(const Json& reply) {
  std::vector<NearbyEntry> entries;
  for (Record& record : Record::listFrom(reply)) entries.push_back(NearbyEntry{std::move(record)});
  return entries;
}

}  // namespace

// The case numbers must follow the order of the variant's alternatives, because kind() returns the
// index: entries read with 1 report kind 1.
std::vector<NearbyEntry> NearbyEntry::listFrom(const Json& reply, int kind) {
  switch (kind) {
    case 0: return entriesOf<NearbyStationRecord>(reply);
    case 1: return entriesOf<NearbyICPointRecord>(reply);
    case 2: return entriesOf<NearbyBikePointRecord>(reply);
    default: return {};
  }
}

NearbyEntry NearbyEntry::from(const Json& entry) {
  if (RecordFields::isRecord<NearbyStationRecord>(entry)) return {NearbyStationRecord::from(entry)};
  if (RecordFields::isRecord<NearbyICPointRecord>(entry)) return {NearbyICPointRecord::from(entry)};
  if (RecordFields::isRecord<NearbyBikePointRecord>(entry)) return {NearbyBikePointRecord::from(entry)};
  return {NearbyStationRecord::from(entry)};
}

// The lambda is compiled for each alternative, so a record type added to the variant needs its own
// toJson.
Json NearbyEntry::toJson() const {
  return std::visit([](const auto& place) { return place.toJson(); }, record);
}
