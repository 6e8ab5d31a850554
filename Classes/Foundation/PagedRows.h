#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "PageTicket.h"

// The model of a list that the service hands out one page at a time: its
// rows, and the bookkeeping that keeps replies in their place. Page 1
// replaces the rows, a later page is appended, and only the reply of the
// request asked last is applied, so a late reply never replaces a newer
// list. A failed request leaves the rows and the page reached as they were,
// so the next pull-up asks for the same page again. More pages are asked
// for only while the last reply came back full: its entries are counted,
// not the rows kept of them, so an entry that makes no row never ends the
// list early.
template <class Row>
class PagedRows {
 public:
  using Ticket = PageTicket;

  // A page size of 0 makes every page full: a list that knows how many pages
  // there are decides by that alone.
  explicit PagedRows(int pageSize) : pageSize_(pageSize) {}

  int pageSize() const { return pageSize_; }

  // A reload from page 1; it supersedes any request still running.
  Ticket requestFirstPage() { return startRequest(1); }

  // The page after the last one applied, or nothing while a reload runs,
  // before the first page came, or once a page came back short.
  std::optional<Ticket> requestNextPage() {
    if (loadingFirstPage_ || lastPage_ == 0 || !canLoadMore_) return std::nullopt;
    return startRequest(lastPage_ + 1);
  }

  // Applies the rows of a reply that held `entries` entries; false (and
  // nothing changes) when the request was superseded or already answered.
  bool apply(const Ticket& ticket, std::vector<Row> rows, std::size_t entries) {
    return applyAs(ticket, ticket.page, ticket.page == 1, std::move(rows), entries);
  }
  // Whatever page was asked for, the rows become the first page (a kept
  // copy of it standing in).
  bool replaceWithFirstPage(const Ticket& ticket, std::vector<Row> rows, std::size_t entries) {
    return applyAs(ticket, 1, true, std::move(rows), entries);
  }
  // The rows are replaced (a kept copy of the first page standing in), but
  // the page reached is the one asked for: the next page follows it.
  bool replaceReachingAskedPage(const Ticket& ticket, std::vector<Row> rows, std::size_t entries) {
    return applyAs(ticket, ticket.page, true, std::move(rows), entries);
  }

  // The request failed: it is over, and nothing of the list changes. False
  // when it was superseded (its failure is no longer the page's concern).
  bool fail(const Ticket& ticket) {
    if (!isCurrent(ticket)) return false;
    finish();
    return true;
  }

  // Forgets the running request (the page went away or gave up on it).
  void cancel() {
    ++generation_;
    finish();
  }

  bool isCurrent(const Ticket& ticket) const { return running_ && ticket.generation == generation_; }
  bool isLoading() const { return running_; }
  bool canLoadMore() const { return canLoadMore_; }
  // The page of the last reply applied; 0 before the first.
  int lastPage() const { return lastPage_; }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  bool applyAs(const Ticket& ticket, int page, bool replacing, std::vector<Row> rows, std::size_t entries) {
    if (!isCurrent(ticket)) return false;
    finish();
    canLoadMore_ = entries >= static_cast<std::size_t>(pageSize_);
    if (replacing) {
      rows_ = std::move(rows);
    } else {
      rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    lastPage_ = page;
    return true;
  }
  Ticket startRequest(int page) {
    running_ = true;
    loadingFirstPage_ = page == 1;
    return Ticket{page, ++generation_};
  }
  void finish() {
    running_ = false;
    loadingFirstPage_ = false;
  }

  int pageSize_;
  std::vector<Row> rows_;
  int lastPage_ = 0;
  unsigned generation_ = 0;
  bool running_ = false;
  bool loadingFirstPage_ = false;
  bool canLoadMore_ = false;
};
