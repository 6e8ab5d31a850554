/*
 * Converts a lost-and-found notice between the service's JSON and text fields, using the same keys
 * both ways.
 */
#include "LostGoodsRecord.h"

#include "RecordFields.h"

LostGoodsRecord LostGoodsRecord::from(const Json& entry) {
  LostGoodsRecord record;
  record.RouteName = RecordFields::text(entry, "RouteName");
  record.LostTime = RecordFields::text(entry, "LostTime");
  record.GoodsName = RecordFields::text(entry, "GoodsName");
  // Stays text because isCollected compares it with "1": "0", "2" and an empty text all mean not
  // collected.
  record.IsGet = RecordFields::text(entry, "IsGet");
  record.GoodsDescribe = RecordFields::text(entry, "GoodsDescribe");
  record.ContactPerson = RecordFields::text(entry, "ContactPerson");
  record.Telephone = RecordFields::text(entry, "Telephone");
  record.AddressInfo = RecordFields::text(entry, "AddressInfo");
  return record;
}

Json LostGoodsRecord::toJson() const {
  // Writes every key, also those the entry lacked; fields of the entry beyond these are not
  // carried over.
  return Json{{"RouteName", RouteName}, {"LostTime", LostTime},           {"GoodsName", GoodsName},
              {"IsGet", IsGet},         {"GoodsDescribe", GoodsDescribe}, {"ContactPerson", ContactPerson},
              {"Telephone", Telephone}, {"AddressInfo", AddressInfo}};
}

std::vector<LostGoodsRecord> LostGoodsRecord::listFrom(const Json& list) {
  return RecordFields::records<LostGoodsRecord>(list);
}
