/*
 * Passes a reply that pageOf cannot read to failure, marks an empty first page as failed with a
 * default outcome, and applies the rest.
 */
#include "FeedbackPages.h"

PageReplies::Outcome FeedbackPages::answer(const Ticket& ticket, const Json& reply, const std::string&) {
  auto messages = pageOf(reply);
  if (!messages) return failure(ticket);
  if (messages->rows.empty() && ticket.page == 1) {
    pages_.fail(ticket);
    return {};
  }
  return applied(ticket, std::move(*messages));
}
