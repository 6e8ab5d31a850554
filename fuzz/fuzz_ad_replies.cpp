// Ad service: pages of ads and the click report's reply.
#include "AdListRecord.h"
#include "AdRecord.h"
#include "ReplyReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Value reply = net::ReplyReader::json(std::string_view(reinterpret_cast<const char*>(data), size));

  const auto page = AdListRecord::fromReply(reply);
  // Ads are only read from a reply that marks itself good.
  if (!page.success && !page.data.empty()) std::abort();
  page.offersNextPage(5);
  for (const auto& ad : page.data) ad.clickLocation();
  AdRecord::listFrom(reply);
  return 0;
}
