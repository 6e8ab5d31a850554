/*
 * Sends a typed text to the suggestion service and reports the places found, together with the
 * text they answer.
 */
#include "mapkit/SuggestionSearch.h"

namespace mapkit {

// The callback holds a bare this and must not run after destruction.
SuggestionSearch::~SuggestionSearch() { cancel(); }

bool SuggestionSearch::suggestionSearch(const SuggestionSearchOption& option) {
  if (option.cityname.empty() || option.keyword.empty()) return false;
  // The callback keeps its own copy of the keyword, as option is only a reference and the answer
  // comes later.
  return call_.start("map/suggestion/", {{"city", option.cityname}, {"keyword", option.keyword}},
                     [this, keyword = option.keyword](const std::string& body, SearchErrorCode code) {
                       answered(keyword, body, code);
                     });
}

void SuggestionSearch::cancel() { call_.cancel(); }

bool SuggestionSearch::isSearching() const { return call_.isRunning(); }

void SuggestionSearch::answered(const std::string& keyword, const std::string& body, SearchErrorCode code) {
  std::optional<SuggestionResult> result;
  if (code == SearchErrorCode::NoError) {
    result = SuggestionResult::fromJson(body);
    if (!result) {
      code = SearchErrorCode::ServerError;
    } else if (result->keyList.empty()) {
      // A well-formed reply without names becomes ResultNotFound (5) here.
      code = SearchErrorCode::ResultNotFound;
    }
  }
  SuggestionResult answer = result.value_or(SuggestionResult{});
  // Set on errors too, so the delegate can match a failure to its text.
  answer.keyword = keyword;
  if (auto delegate = delegate_.lock()) delegate->onGetSuggestionResult(*this, answer, static_cast<int>(code));
}

}  // namespace mapkit
