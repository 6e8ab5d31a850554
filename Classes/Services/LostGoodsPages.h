#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PagedList.h"
#include "Value.h"

// The pages of the lost-and-found list and what each reply does to them.
// The service names no page size: a page that brings one notice or more
// lets the list ask for the next. A reply goes to the page it asked for and
// a superseded one is ignored. The text of a good first page is kept in the
// store; when the first page cannot be had (no connection, an error status,
// a body that is not the list) the kept copy stands in for it, and it is
// never overwritten by anything but a list reply.
class LostGoodsPages {
 public:
  using Ticket = PagedList<Json>::Ticket;

  struct Outcome {
    bool applied = false;    // false: a superseded reply, ignored
    bool failed = false;     // the request failed or its reply was not the list
    bool fromStore = false;  // the kept first page replaced the rows
    bool empty = false;      // the list shows no notice afterwards
  };

  // The store key of a page's copy: "infoListPage_array_<page>".
  static std::string storeKey(int page);

  Ticket reload() { return pages_.requestFirstPage(); }
  std::optional<Ticket> nextPage() { return pages_.requestNextPage(); }

  // A list reply (its value and its text as it came).
  Outcome answer(const Ticket& ticket, const Json& list, const std::string& text);
  Outcome failure(const Ticket& ticket);

  bool canLoadMore() const { return pages_.canLoadMore(); }
  bool isLoading() const { return pages_.isLoading(); }
  int lastPage() const { return pages_.lastPage(); }
  const std::vector<Json>& notices() const { return pages_.rows(); }

 private:
  static std::vector<Json> noticesOf(const Json& list);
  static std::optional<std::vector<Json>> storedPage(int page);

  PagedList<Json> pages_{1};
};
