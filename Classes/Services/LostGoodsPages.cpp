#include "LostGoodsPages.h"

std::string LostGoodsPages::storeKey(int page) { return "infoListPage_array_" + std::to_string(page); }

PageReplies::Outcome LostGoodsPages::failure(const Ticket& ticket) {
  if (!isCurrent(ticket)) return {};
  // A later page has no copy to fall back on.
  auto kept = ticket.page == 1 ? showKeptFirstPage(ticket) : std::nullopt;
  if (!kept) return RecordPageReplies::failure(ticket);
  kept->failed = true;
  return *kept;
}
