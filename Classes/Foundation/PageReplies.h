#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "PageTicket.h"
#include "Value.h"

// What the replies of a paged list do to its rows, as the table around it
// (PagedTable) asks for pages and hands over their replies and failures.
// The rows themselves are kept by the implementation (a PagedRows of its
// records, as RecordPageReplies has them); the table only counts them.
class PageReplies {
 public:
  using Ticket = PageTicket;

  // What a reply or a failure did to the list.
  struct Outcome {
    bool applied = false;    // false: a superseded reply, ignored
    bool failed = false;     // the request failed or its reply was not the list
    bool fromStore = false;  // a kept copy replaced the rows
    bool empty = false;      // the list shows no row afterwards
  };

  virtual ~PageReplies() = default;

  // A reload from page 1; it supersedes any request still running.
  virtual Ticket reload() = 0;
  // The page after the last one applied, while more may be loaded.
  virtual std::optional<Ticket> nextPage() = 0;

  // A reply of the operation's shape, and its text as it came (for a list
  // that keeps a copy of what the service said).
  virtual Outcome answer(const Ticket& ticket, const Json& reply, const std::string& text) = 0;
  // The request failed, or its reply was not the list.
  virtual Outcome failure(const Ticket& ticket) = 0;

  virtual bool canLoadMore() const = 0;
  virtual bool isLoading() const = 0;
  virtual bool isCurrent(const Ticket& ticket) const = 0;
  virtual int lastPage() const = 0;
  virtual std::size_t rowCount() const = 0;
};
