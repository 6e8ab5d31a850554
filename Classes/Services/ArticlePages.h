#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ArticleRecord.h"
#include "RecordPageReplies.h"
#include "Value.h"

// The pages of the article list and what each reply does to them. The
// service counts pages from 0 (PageIndex) and says how many there are
// (PageInfo.PageCount), which alone decides whether more follow: a page
// shorter than the first, or empty, ends nothing. A reply is applied to the
// page it was asked for, a late or superseded one is ignored, and a failed
// page is asked for again by the next pull-up. The raw text of a good first
// page is kept in the store. A reply without ArticleList shows the kept
// first page in place of the rows, or empties them when none is kept, and
// the next pull-up asks for the page after the one that reply answered; a
// failure shows the kept page only when the list shows nothing yet.
class ArticlePages : public RecordPageReplies<ArticleRecord> {
 public:
  static constexpr const char* kStoreKey = "KPTableview_array";

  // No page size: the page count says where the list ends.
  ArticlePages() : RecordPageReplies(0, kStoreKey) {}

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

  // Of the last reply, or 1 once the kept page stood in for a failure.
  int pageCount_ = 0;
};
