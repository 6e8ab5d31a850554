// Other bus-information replies: nearby search, news and notices, lost and
// found, feedback, charter vehicle types, version check, registration.
#include "BusTypeRecord.h"
#include "ClientRegistration.h"
#include "FeedbackRecord.h"
#include "LegacyFeedbackRecord.h"
#include "LostGoodsRecord.h"
#include "NearbyBikePointRecord.h"
#include "NearbyICPointRecord.h"
#include "NearbyStationRecord.h"
#include "NewsRecord.h"
#include "ReplyReader.h"
#include "VersionInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Value reply = net::ReplyReader::json(text);

  // Every entry read as a row has something its row shows.
  for (const auto& station : NearbyStationRecord::listFrom(reply)) require(!station.StationName.empty());
  for (const auto& point : NearbyICPointRecord::listFrom(reply)) require(!point.ICPosName.empty());
  for (const auto& point : NearbyBikePointRecord::listFrom(reply)) require(!point.HireCycleName.empty());
  for (const auto& news : NewsRecord::listFrom(reply)) {
    require(!news.ID.empty() || !news.RealeaseTime.empty() || !news.Title.empty());
    // A stored favourite reads back as the item it was.
    const NewsRecord again = NewsRecord::from(news.toJson());
    require(again.ID == news.ID && again.Title == news.Title && again.ContentHtml == news.ContentHtml);
  }
  for (const auto& notice : LostGoodsRecord::listFrom(reply)) {
    require(!notice.LostTime.empty() || !notice.RouteName.empty() || !notice.GoodsName.empty());
    // The detail page's link carries the notice as its entry.
    require(LostGoodsRecord::from(notice.toJson()) == notice);
  }
  for (const auto& message : FeedbackRecord::listFrom(reply)) require(!message.Content.empty());
  for (const auto& message : LegacyFeedbackRecord::listFrom(reply)) require(!message.Quescontent.empty());
  for (const auto& type : BusTypeRecord::listFrom(reply)) {
    require(!type.Bustypeid.value.empty() || !type.Busvoltype.value.empty() || !type.Bustypepic.empty());
  }
  VersionInfo::fromReply(reply);
  ClientRegistration::isSuccessReply(text);
  return 0;
}
