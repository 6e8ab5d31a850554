/*
 * Turns a service reply into nearby entries: the kind picks the record type, and one template
 * wraps each record read in a NearbyEntry.
 */
#include "NearbyEntry.h"

#include "NearbySearchKind.h"
#include "RecordFields.h"

namespace {

template <class Record>
std::vector<NearbyEntry> entriesOf(const Json& reply) {
  std::vector<NearbyEntry> entries;
  RecordFields::forEachEntry<Record>(
      reply, [&entries](const Json& entry) { entries.push_back(NearbyEntry{Record::from(entry)}); });
  return entries;
}

}  // namespace

std::vector<NearbyEntry> NearbyEntry::listFrom(const Json& reply, int kind) {
  switch (kind) {
    case NearbySearchKind::kStations: return entriesOf<NearbyStationRecord>(reply);
    case NearbySearchKind::kICPoints: return entriesOf<NearbyICPointRecord>(reply);
    case NearbySearchKind::kBikePoints: return entriesOf<NearbyBikePointRecord>(reply);
    // Any other kind gives an empty list, and the reply is not read.
    default: return {};
  }
}
