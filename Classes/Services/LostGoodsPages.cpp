#include "LostGoodsPages.h"

#include "PublicMethod.h"
#include "ReplyReader.h"

std::string LostGoodsPages::storeKey(int page) { return "infoListPage_array_" + std::to_string(page); }

std::optional<std::vector<LostGoodsRecord>> LostGoodsPages::storedPage(int page) {
  const Value stored = PublicMethod::getObjectForKey(storeKey(page));
  if (!stored || !stored->is_string()) return std::nullopt;
  const Value list = net::ReplyReader::json(stored->get<std::string>());
  if (!list) return std::nullopt;
  return recordsOf(*list);
}

PageReplies::Outcome LostGoodsPages::answer(const Ticket& ticket, const Json& list, const std::string&) {
  auto notices = recordsOf(list);
  if (!notices) return failure(ticket);
  const Outcome outcome = applied(ticket, std::move(*notices));
  if (outcome.applied && ticket.page == 1) PublicMethod::setObject(Json(list.dump()), storeKey(1));
  return outcome;
}

PageReplies::Outcome LostGoodsPages::failure(const Ticket& ticket) {
  if (!isCurrent(ticket)) return {};
  // Only the first page is ever kept, so a later page has nothing to fall back on.
  auto stored = ticket.page == 1 ? storedPage(1) : std::nullopt;
  if (!stored) return RecordPageReplies::failure(ticket);
  Outcome outcome = applied(ticket, std::move(*stored));
  outcome.failed = true;
  outcome.fromStore = true;
  return outcome;
}
