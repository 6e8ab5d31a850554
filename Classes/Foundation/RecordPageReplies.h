#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PageReplies.h"
#include "PagedRows.h"
#include "RecordFields.h"
#include "Value.h"

// What the replies of a paged list do to its rows, which are records of
// one kind. A reply is an array, whose entries that read as records
// (RecordFields::isRecord) are the page's rows; anything else in it is
// skipped, so a page of nothing but such entries is an empty page. A reply
// that is not an array, and a failure, leave the rows as they were. A list
// with a fallback of its own (a kept copy of its first page) overrides
// answer and failure.
template <class Record>
class RecordPageReplies : public PageReplies {
 public:
  explicit RecordPageReplies(int pageSize) : pages_(pageSize) {}

  Ticket reload() override { return pages_.requestFirstPage(); }
  std::optional<Ticket> nextPage() override { return pages_.requestNextPage(); }

  Outcome answer(const Ticket& ticket, const Json& reply, const std::string&) override {
    auto records = recordsOf(reply);
    if (!records) return failure(ticket);
    return applied(ticket, std::move(*records));
  }

  Outcome failure(const Ticket& ticket) override {
    Outcome outcome;
    outcome.applied = pages_.fail(ticket);
    outcome.failed = true;
    outcome.empty = pages_.rows().empty();
    return outcome;
  }

  bool canLoadMore() const override { return pages_.canLoadMore(); }
  bool isLoading() const override { return pages_.isLoading(); }
  bool isCurrent(const Ticket& ticket) const override { return pages_.isCurrent(ticket); }
  int lastPage() const override { return pages_.lastPage(); }
  std::size_t rowCount() const override { return pages_.rows().size(); }
  const std::vector<Record>& rows() const { return pages_.rows(); }

 protected:
  // The records of a list reply; nothing when the reply is not a list.
  static std::optional<std::vector<Record>> recordsOf(const Json& reply) {
    if (!reply.is_array()) return std::nullopt;
    return RecordFields::records<Record>(reply);
  }

  // Applies rows to the ticket's page and says what that did.
  Outcome applied(const Ticket& ticket, std::vector<Record> rows) {
    Outcome outcome;
    outcome.applied = pages_.apply(ticket, std::move(rows));
    outcome.empty = pages_.rows().empty();
    return outcome;
  }

  PagedRows<Record> pages_;
};
