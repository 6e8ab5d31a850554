#include "AdPages.h"

#include "AdListRecord.h"

PageReplies::Outcome AdPages::answer(const Ticket& ticket, const Json& reply, const std::string&) {
  AdListRecord page = AdListRecord::from(reply);
  if (!page.success) return failure(ticket);
  return applied(ticket, std::move(page.data));
}
