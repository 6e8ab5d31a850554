#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PageReplies.h"
#include "PagedRows.h"
#include "PublicMethod.h"
#include "RecordFields.h"
#include "ReplyReader.h"
#include "Value.h"

// What the replies of a paged list do to its rows, which are records of
// one kind. A reply is an array, whose entries that read as records
// (RecordFields::isRecord) are the page's rows; anything else in it is
// skipped, so a page of nothing but such entries is an empty page, though
// it counts as full when it held a page's worth of entries. A reply that is
// not an array, and a failure, leave the rows as they were. A list of
// another reply shape overrides pageOf; one with a fallback of its own
// overrides answer and failure.
//
// A list given a store key keeps the text of every list reply to its first
// page there, as it came; showKeptFirstPage puts the kept copy, read as a
// reply, in place of the rows.
template <class Record>
class RecordPageReplies : public PageReplies {
 public:
  explicit RecordPageReplies(int pageSize, const char* keptFirstPageKey = nullptr)
      : pages_(pageSize), keptFirstPageKey_(keptFirstPageKey) {}

  Ticket reload() override { return pages_.requestFirstPage(); }
  std::optional<Ticket> nextPage() override { return pages_.requestNextPage(); }

  Outcome answer(const Ticket& ticket, const Json& reply, const std::string& text) override {
    auto page = pageOf(reply);
    if (!page) return failure(ticket);
    const Outcome outcome = applied(ticket, std::move(*page));
    if (outcome.applied && ticket.page == 1) keepFirstPage(text);
    return outcome;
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
  // One page as a reply brings it: its records, and how many entries the
  // reply held, records or not, which says whether the page was full.
  struct Page {
    std::vector<Record> rows;
    std::size_t entries = 0;
  };

  // The page of a list reply; nothing when the reply is not the list.
  virtual std::optional<Page> pageOf(const Json& reply) const {
    if (!reply.is_array()) return std::nullopt;
    return Page{RecordFields::records<Record>(reply), reply.size()};
  }

  // Applies a page to the ticket's page and says what that did.
  Outcome applied(const Ticket& ticket, Page page) {
    Outcome outcome;
    outcome.applied = pages_.apply(ticket, std::move(page.rows), page.entries);
    outcome.empty = pages_.rows().empty();
    return outcome;
  }

  // The page a list has reached once its rows were replaced: the first (the
  // next page asked is the second), or the one asked for (it follows that).
  enum class Reached { FirstPage, AskedPage };

  // The rows become the page, whatever was asked for.
  Outcome replacedBy(const Ticket& ticket, Page page, Reached reached = Reached::FirstPage) {
    Outcome outcome;
    outcome.applied = reached == Reached::FirstPage
                          ? pages_.replaceWithFirstPage(ticket, std::move(page.rows), page.entries)
                          : pages_.replaceReachingAskedPage(ticket, std::move(page.rows), page.entries);
    outcome.empty = pages_.rows().empty();
    return outcome;
  }

  // The kept first page in place of the rows; nothing, and nothing changes,
  // when no copy that reads as the list is kept.
  std::optional<Outcome> showKeptFirstPage(const Ticket& ticket, Reached reached = Reached::FirstPage) {
    auto kept = keptFirstPage();
    if (!kept) return std::nullopt;
    Outcome outcome = replacedBy(ticket, std::move(*kept), reached);
    outcome.fromStore = true;
    return outcome;
  }

  // Keeps a first page's reply text as it came.
  void keepFirstPage(const std::string& text) const {
    if (keptFirstPageKey_) PublicMethod::setObject(Json(text), keptFirstPageKey_);
  }

  PagedRows<Record> pages_;

 private:
  std::optional<Page> keptFirstPage() const {
    if (!keptFirstPageKey_) return std::nullopt;
    const Value stored = PublicMethod::getObjectForKey(keptFirstPageKey_);
    if (!stored || !stored->is_string()) return std::nullopt;
    const Value reply = net::ReplyReader::json(stored->get<std::string>());
    if (!reply) return std::nullopt;
    return pageOf(*reply);
  }

  const char* keptFirstPageKey_;
};
