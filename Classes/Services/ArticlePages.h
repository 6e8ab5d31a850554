#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ArticleRecord.h"
#include "PageReplies.h"
#include "PagedRows.h"
#include "Value.h"

// The pages of the article list and what each reply does to them. The
// service counts pages from 0 (PageIndex) and says how many there are
// (PageInfo.PageCount); a reply is applied to the page it was asked for,
// a late or superseded one is ignored, a failed page is asked for again by
// the next pull-up, and load-more stops at the last page or at a short one
// (one with fewer articles than the first page brought, or none). The raw text of a good first page is kept in the
// store, and shown when the list cannot be loaded and shows nothing yet.
class ArticlePages : public PageReplies {
 public:
  static constexpr const char* kStoreKey = "KPTableview_array";

  // The service's page index of a page counted from 1.
  static int pageIndex(int page) { return page - 1; }
  static int pageIndex(const Ticket& ticket) { return pageIndex(ticket.page); }
  // The articles of a reply (its ArticleList's entries that are articles);
  // nothing when it is not the list's reply.
  static std::optional<std::vector<ArticleRecord>> articlesOf(const Json& reply);

  // A reload from the first page; it supersedes any request still running.
  Ticket reload() override { return pages_.requestFirstPage(); }
  // The next page, while more may be loaded.
  std::optional<Ticket> nextPage() override;

  // The reply and its text, which a good first page keeps in the store.
  Outcome answer(const Ticket& ticket, const Json& reply, const std::string& rawText) override;
  Outcome failure(const Ticket& ticket) override;

  bool canLoadMore() const override;
  bool isLoading() const override { return pages_.isLoading(); }
  bool isCurrent(const Ticket& ticket) const override { return pages_.isCurrent(ticket); }
  int lastPage() const override { return pages_.lastPage(); }
  std::size_t rowCount() const override { return pages_.rows().size(); }
  int pageCount() const { return pageCount_; }
  const std::vector<ArticleRecord>& articles() const { return pages_.rows(); }

 private:
  Outcome showStoredFirstPage(Outcome outcome);

  // The service names no page size: a page with no article is short to
  // the list, one with fewer articles than the first page is short here.
  PagedRows<ArticleRecord> pages_{1};
  int pageCount_ = 0;
  std::size_t firstPageSize_ = 0;
  bool lastPageShort_ = false;
};
