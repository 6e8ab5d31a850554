#include "ArticlePages.h"

#include "ArticleListRecord.h"

std::optional<ArticlePages::Page> ArticlePages::pageOf(const Json& reply) const {
  ArticleListRecord list = ArticleListRecord::from(reply);
  if (!list.ArticleList) return std::nullopt;
  return Page{std::move(*list.ArticleList), list.articleEntries};
}

std::optional<ArticlePages::Ticket> ArticlePages::nextPage() {
  if (!canLoadMore()) return std::nullopt;
  return RecordPageReplies::nextPage();
}

bool ArticlePages::canLoadMore() const {
  return RecordPageReplies::canLoadMore() && lastPage() >= 1 && pageIndex(lastPage()) < pageCount_ - 1;
}

ArticlePages::Outcome ArticlePages::answer(const Ticket& ticket, const Json& reply, const std::string& rawText) {
  ArticleListRecord list = ArticleListRecord::from(reply);
  if (!list.ArticleList) return withoutArticleList(ticket, list.PageCount);
  const Outcome outcome = applied(ticket, Page{std::move(*list.ArticleList), list.articleEntries});
  if (!outcome.applied) return outcome;
  if (pageIndex(ticket) == 0) keepFirstPage(rawText);
  pageCount_ = list.PageCount;
  return outcome;
}

// The service answered without its list: the kept first page stands in for
// the rows, or none does, and the page count is the reply's. The page asked
// for counts as reached, so the next pull-up goes on after it.
ArticlePages::Outcome ArticlePages::withoutArticleList(const Ticket& ticket, int pageCount) {
  if (!isCurrent(ticket)) return {};
  auto kept = showKeptFirstPage(ticket, Reached::AskedPage);
  const Outcome outcome = kept ? *kept : replacedBy(ticket, Page{}, Reached::AskedPage);
  pageCount_ = pageCount;
  return outcome;
}

ArticlePages::Outcome ArticlePages::failure(const Ticket& ticket) {
  if (!isCurrent(ticket)) return {};
  // Whatever the list shows stays; only an empty list takes the kept page.
  auto kept = rows().empty() ? showKeptFirstPage(ticket) : std::nullopt;
  if (!kept) return RecordPageReplies::failure(ticket);
  // The kept page stands alone: nothing is loaded after it.
  pageCount_ = 1;
  kept->failed = true;
  return *kept;
}
