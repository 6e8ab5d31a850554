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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Value reply = net::ReplyReader::json(text);

  NearbyStationRecord::listFrom(reply);
  NearbyICPointRecord::listFrom(reply);
  NearbyBikePointRecord::listFrom(reply);
  for (const auto& news : NewsRecord::listFrom(reply)) {
    // A stored favourite reads back as the item it was.
    const NewsRecord again = NewsRecord::from(news.toJson());
    if (again.ID != news.ID || again.Title != news.Title || again.ContentHtml != news.ContentHtml) std::abort();
  }
  LostGoodsRecord::listFrom(reply);
  FeedbackRecord::listFrom(reply);
  LegacyFeedbackRecord::listFrom(reply);
  BusTypeRecord::listFrom(reply);
  VersionInfo::fromReply(reply);
  ClientRegistration::isSuccessReply(text);
  return 0;
}
