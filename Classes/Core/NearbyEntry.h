#pragma once

#include <variant>
#include <vector>

#include "NearbyBikePointRecord.h"
#include "NearbyICPointRecord.h"
#include "NearbyStationRecord.h"
#include "Value.h"

// One entry of the bus service's nearby replies, read as the record of its
// kind: a bus station, an IC-card top-up point or a bicycle rental point.
// The alternative's index is the kind (the own-server search kinds 0 to 2).
struct NearbyEntry {
  std::variant<NearbyStationRecord, NearbyICPointRecord, NearbyBikePointRecord> record;

  int kind() const { return static_cast<int>(record.index()); }

  // The entries of a reply of the kind that read as its records; anything
  // else in the list stands for no place. A kind outside the three reads none.
  static std::vector<NearbyEntry> listFrom(const Json& reply, int kind);
  // One entry on its own, as a page link hands it over: the record of the
  // kind whose name it gives (a station's, an IC-card point's, a bicycle
  // point's, in that order), a station when it gives none.
  static NearbyEntry from(const Json& entry);
  // The entry under its kind's keys.
  Json toJson() const;

  bool operator==(const NearbyEntry&) const = default;
};
