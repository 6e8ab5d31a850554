#include "LostGoodsPages.h"

#include "PublicMethod.h"
#include "ReplyReader.h"

std::string LostGoodsPages::storeKey(int page) { return "infoListPage_array_" + std::to_string(page); }

std::vector<Json> LostGoodsPages::noticesOf(const Json& list) {
  std::vector<Json> notices;
  if (!list.is_array()) return notices;
  for (const Json& entry : list) {
    if (entry.is_object()) notices.push_back(entry);
  }
  return notices;
}

std::optional<std::vector<Json>> LostGoodsPages::storedPage(int page) {
  const Value stored = PublicMethod::getObjectForKey(storeKey(page));
  if (!stored || !stored->is_string()) return std::nullopt;
  const Value list = net::ReplyReader::json(stored->get<std::string>());
  if (!list || !list->is_array()) return std::nullopt;
  return noticesOf(*list);
}

LostGoodsPages::Outcome LostGoodsPages::answer(const Ticket& ticket, const Json& list, const std::string& text) {
  Outcome outcome;
  if (!list.is_array()) return failure(ticket);
  if (!pages_.apply(ticket, noticesOf(list))) return outcome;
  outcome.applied = true;
  if (ticket.page == 1) PublicMethod::setObject(Json(text), storeKey(1));
  outcome.empty = pages_.rows().empty();
  return outcome;
}

LostGoodsPages::Outcome LostGoodsPages::failure(const Ticket& ticket) {
  Outcome outcome;
  if (!pages_.isCurrent(ticket)) return outcome;
  outcome.applied = true;
  outcome.failed = true;
  // Only the first page is ever kept, so a later page has nothing to fall back on.
  auto stored = ticket.page == 1 ? storedPage(1) : std::nullopt;
  if (stored) {
    pages_.apply(ticket, std::move(*stored));
    outcome.fromStore = true;
  } else {
    pages_.fail(ticket);
  }
  outcome.empty = pages_.rows().empty();
  return outcome;
}
