#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ArticleRecord.h"
#include "RecordPageReplies.h"
#include "Value.h"

// The pages of the article list and what each reply does to them. The
// service counts pages from 0 (PageIndex) and says how many there are
// (PageInfo.PageCount); a reply is applied to the page it was asked for,
// a late or superseded one is ignored, a failed page is asked for again by
// the next pull-up, and load-more stops at the last page or at a short one
// (one with fewer entries than the first page brought, or none). The raw
// text of a good first page is kept in the store. A reply without
// ArticleList shows the kept first page in place of the rows, or empties
// them when none is kept; a failure shows it only when the list shows
// nothing yet.
class ArticlePages : public RecordPageReplies<ArticleRecord> {
 public:
  static constexpr const char* kStoreKey = "KPTableview_array";

  ArticlePages() : RecordPageReplies(1, kStoreKey) {}

  // The service's page index of a page counted from 1.
  static int pageIndex(int page) { return page - 1; }
  static int pageIndex(const Ticket& ticket) { return pageIndex(ticket.page); }

  // The next page, while more may be loaded.
  std::optional<Ticket> nextPage() override;

  // The reply and its text, which a good first page keeps in the store.
  Outcome answer(const Ticket& ticket, const Json& reply, const std::string& rawText) override;
  Outcome failure(const Ticket& ticket) override;

  bool canLoadMore() const override;
  int pageCount() const { return pageCount_; }
  const std::vector<ArticleRecord>& articles() const { return rows(); }

 protected:
  std::optional<Page> pageOf(const Json& reply) const override;

 private:
  Outcome withoutArticleList(const Ticket& ticket, int pageCount);
  // The list now holds the first page alone, of this many entries.
  void startedAgain(std::size_t firstPageEntries, int pageCount);

  int pageCount_ = 0;
  // The service names no page size: a page with no entry is short to the
  // list, one with fewer entries than the first page is short here.
  std::size_t firstPageEntries_ = 0;
  bool lastPageShort_ = false;
};
