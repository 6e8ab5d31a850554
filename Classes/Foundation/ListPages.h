#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PagedList.h"
#include "Value.h"

// What the replies of a list that the service hands out a page at a time
// do to its rows. By default a reply is an array whose records (its
// objects) are the page's rows; anything else in it is skipped. A failure
// leaves the rows as they were. A list with a fallback of its own (a kept
// copy of its first page) overrides answer and failure.
class ListPages {
 public:
  using Ticket = PagedList<Json>::Ticket;

  // What a reply or a failure did to the list.
  struct Outcome {
    bool applied = false;    // false: a superseded reply, ignored
    bool failed = false;     // the request failed or its reply was not the list
    bool fromStore = false;  // a kept copy replaced the rows
    bool empty = false;      // the list shows no row afterwards
  };

  explicit ListPages(int pageSize) : pages_(pageSize) {}
  virtual ~ListPages() = default;

  // A reload from page 1; it supersedes any request still running.
  Ticket reload() { return pages_.requestFirstPage(); }
  // The page after the last one applied, while more may be loaded.
  std::optional<Ticket> nextPage() { return pages_.requestNextPage(); }

  // A reply of the operation's shape.
  virtual Outcome answer(const Ticket& ticket, const Json& reply);
  // The request failed, or its reply was not the list.
  virtual Outcome failure(const Ticket& ticket);

  bool canLoadMore() const { return pages_.canLoadMore(); }
  bool isLoading() const { return pages_.isLoading(); }
  bool isCurrent(const Ticket& ticket) const { return pages_.isCurrent(ticket); }
  int lastPage() const { return pages_.lastPage(); }
  const std::vector<Json>& rows() const { return pages_.rows(); }

 protected:
  // The records of a list reply; nothing when the reply is not a list.
  static std::optional<std::vector<Json>> recordsOf(const Json& reply);
  // Applies rows to the ticket's page and says what that did.
  Outcome applied(const Ticket& ticket, std::vector<Json> rows);

  PagedList<Json> pages_;
};
