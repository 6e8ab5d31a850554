#include "ArticlePages.h"

#include <algorithm>
#include <limits>

#include "PublicMethod.h"
#include "RecordFields.h"
#include "ReplyReader.h"

std::optional<std::vector<ArticleRecord>> ArticlePages::articlesOf(const Json& reply) {
  const Json* list = RecordFields::find(reply, "ArticleList");
  if (list == nullptr || !list->is_array()) return std::nullopt;
  return ArticleRecord::listFrom(*list);
}

namespace {

int pageCountOf(const Json& reply) {
  const long long count = RecordFields::wholeNumber(RecordFields::object(reply, "PageInfo"), "PageCount");
  return static_cast<int>(std::clamp<long long>(count, 0, std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<ArticlePages::Ticket> ArticlePages::nextPage() {
  if (!canLoadMore()) return std::nullopt;
  return pages_.requestNextPage();
}

bool ArticlePages::canLoadMore() const {
  return pages_.canLoadMore() && !lastPageShort_ && pages_.lastPage() >= 1 && pages_.lastPage() - 1 < pageCount_ - 1;
}

ArticlePages::Outcome ArticlePages::answer(const Ticket& ticket, const Json& reply, const std::string& rawText) {
  auto articles = articlesOf(reply);
  if (!articles) return failure(ticket);
  Outcome outcome;
  const std::size_t size = articles->size();
  if (!pages_.apply(ticket, std::move(*articles))) return outcome;
  outcome.applied = true;
  if (pageIndex(ticket) == 0) firstPageSize_ = size;
  lastPageShort_ = size < firstPageSize_;
  pageCount_ = pageCountOf(reply);
  if (pageIndex(ticket) == 0) PublicMethod::setObject(Json(rawText), kStoreKey);
  outcome.empty = pages_.rows().empty();
  return outcome;
}

ArticlePages::Outcome ArticlePages::failure(const Ticket& ticket) {
  Outcome outcome;
  if (!pages_.fail(ticket)) return outcome;
  outcome.applied = true;
  outcome.failed = true;
  // Whatever the list shows stays; only an empty list takes the stored page.
  if (!pages_.rows().empty()) return outcome;
  return showStoredFirstPage(outcome);
}

ArticlePages::Outcome ArticlePages::showStoredFirstPage(Outcome outcome) {
  const Value stored = PublicMethod::getObjectForKey(kStoreKey);
  if (!stored || !stored->is_string()) {
    outcome.empty = true;
    return outcome;
  }
  const Value storedReply = net::ReplyReader::json(stored->get<std::string>());
  auto articles = storedReply ? articlesOf(*storedReply) : std::nullopt;
  pages_.apply(pages_.requestFirstPage(), articles.value_or(std::vector<ArticleRecord>{}));
  firstPageSize_ = pages_.rows().size();
  lastPageShort_ = false;
  // The stored page stands alone: nothing is loaded after it.
  pageCount_ = 1;
  outcome.fromStore = true;
  outcome.empty = pages_.rows().empty();
  return outcome;
}
