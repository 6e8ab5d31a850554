/*
 * Turns replies and failures into changes of the paged rows and reports how the list stands
 * afterwards.
 */
#include "ListPages.h"

std::optional<std::vector<Json>> ListPages::recordsOf(const Json& reply) {
  if (!reply.is_array()) return std::nullopt;
  std::vector<Json> records;
  for (const Json& entry : reply) {
    // An array [{…}, 5] gives one row; an empty array is a page without rows, not a failure.
    if (entry.is_object()) records.push_back(entry);
  }
  return records;
}

ListPages::Outcome ListPages::applied(const Ticket& ticket, std::vector<Json> rows) {
  Outcome outcome;
  outcome.applied = pages_.apply(ticket, std::move(rows));
  outcome.empty = pages_.rows().empty();
  return outcome;
}

ListPages::Outcome ListPages::answer(const Ticket& ticket, const Json& reply) {
  auto records = recordsOf(reply);
  if (!records) return failure(ticket);
  return applied(ticket, std::move(*records));
}

ListPages::Outcome ListPages::failure(const Ticket& ticket) {
  Outcome outcome;
  outcome.applied = pages_.fail(ticket);
  // Set for a superseded ticket too, so read it together with applied.
  outcome.failed = true;
  outcome.empty = pages_.rows().empty();
  return outcome;
}
