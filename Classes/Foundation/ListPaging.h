#pragma once

#include <cstddef>
#include <optional>

#include "PagedList.h"
#include "Value.h"

// A list that the service hands out a page at a time, as the table around
// it drives it (PagedListBinding): asking for pages, handing over their
// replies and failures, and counting the rows. What the rows are is the
// list's own business (ListPages).
class ListPaging {
 public:
  using Ticket = PagedListTicket;

  // What a reply or a failure did to the list.
  struct Outcome {
    bool applied = false;    // false: a superseded reply, ignored
    bool failed = false;     // the request failed or its reply was not the list
    bool fromStore = false;  // a kept copy replaced the rows
    bool empty = false;      // the list shows no row afterwards
  };

  virtual ~ListPaging() = default;

  // A reload from page 1; it supersedes any request still running.
  virtual Ticket reload() = 0;
  // The page after the last one applied, while more may be loaded.
  virtual std::optional<Ticket> nextPage() = 0;

  // A reply of the operation's shape.
  virtual Outcome answer(const Ticket& ticket, const Json& reply) = 0;
  // The request failed, or its reply was not the list.
  virtual Outcome failure(const Ticket& ticket) = 0;

  virtual bool canLoadMore() const = 0;
  virtual bool isLoading() const = 0;
  virtual bool isCurrent(const Ticket& ticket) const = 0;
  virtual int lastPage() const = 0;
  virtual std::size_t rowCount() const = 0;
};
