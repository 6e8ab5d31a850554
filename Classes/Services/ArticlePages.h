#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ArticleRecord.h"
#include "ListPaging.h"
#include "PagedList.h"
#include "Value.h"

// The pages of the article list and what each reply does to them. The
// service counts pages from 0 (PageIndex) and says how many there are
// (PageInfo.PageCount); a reply is applied to the page it was asked for,
// a late or superseded one is ignored, a failed page is asked for again by
// the next pull-up, and load-more stops at the last page or at a short one
// (one with fewer articles than the first page brought, or none). The raw text of a good first page is kept in the
// store, and shown when the list cannot be loaded and shows nothing yet.
class ArticlePages {
 public:
  using Ticket = PagedListTicket;
  static constexpr const char* kStoreKey = "KPTableview_array";

  // What a reply or a failure did to the list.
  using Outcome = ListPaging::Outcome;

  // The service's page index of a request.
  static int pageIndex(const Ticket& ticket) { return ticket.page - 1; }
  // The articles of a reply (its ArticleList's entries that are articles);
  // nothing when it is not the list's reply.
  static std::optional<std::vector<ArticleRecord>> articlesOf(const Json& reply);

  // A reload from the first page; it supersedes any request still running.
  Ticket reload() { return pages_.requestFirstPage(); }
  // The next page, while more may be loaded.
  std::optional<Ticket> nextPage();

  // The reply's body (its JSON, or nothing when it is not JSON) and text.
  Outcome answer(const Ticket& ticket, const Value& reply, const std::string& rawText);
  Outcome failure(const Ticket& ticket);

  bool canLoadMore() const;
  bool isLoading() const { return pages_.isLoading(); }
  int pageCount() const { return pageCount_; }
  const std::vector<ArticleRecord>& articles() const { return pages_.rows(); }

 private:
  Outcome showStoredFirstPage(Outcome outcome);

  // The service names no page size: a page with no article is short to
  // the list, one with fewer articles than the first page is short here.
  PagedList<ArticleRecord> pages_{1};
  int pageCount_ = 0;
  std::size_t firstPageSize_ = 0;
  bool lastPageShort_ = false;
};
