/*
 * Converts an ad between its JSON entry and a record of texts, one by one or as a list, and keeps
 * the entry so that it can be handed on.
 */
#include "AdRecord.h"

#include "RecordFields.h"

AdRecord AdRecord::from(const Json& entry) {
  AdRecord record;
  record.adid = RecordFields::text(entry, "adid");
  record.type = RecordFields::text(entry, "type");
  record.title = RecordFields::text(entry, "title");
  record.imgurl = RecordFields::text(entry, "imgurl");
  record.price = RecordFields::text(entry, "price");
  record.tel = RecordFields::text(entry, "tel");
  record.address = RecordFields::text(entry, "address");
  record.longitude = RecordFields::text(entry, "longitude");
  record.latitude = RecordFields::text(entry, "latitude");
  // raw starts as an empty object, so an entry of another kind leaves it so and toJson still has
  // an object to work from.
  if (entry.is_object()) record.raw = entry;
  return record;
}

std::vector<AdRecord> AdRecord::listFrom(const Json& list) { return RecordFields::records<AdRecord>(list); }

Json AdRecord::toJson() const {
  // The members are passed by address, so their present texts are used. A field added to from must
  // be listed here too, or a change to it is not written.
  return RecordFields::withTexts(raw, {{"adid", &adid},
                                       {"type", &type},
                                       {"title", &title},
                                       {"imgurl", &imgurl},
                                       {"price", &price},
                                       {"tel", &tel},
                                       {"address", &address},
                                       {"longitude", &longitude},
                                       {"latitude", &latitude}});
}
