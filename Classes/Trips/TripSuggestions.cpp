/*
 * Sends the typed keyword to the suggestion search and passes a reply on only after it clears
 * several checks: listening, still matching the typed text, free of error and well formed.
 */
#include "TripSuggestions.h"

#include "Config.h"
#include "Console.h"
#include "ui/TextField.h"

std::shared_ptr<TripSuggestions> TripSuggestions::make(Answered answered) {
  std::shared_ptr<TripSuggestions> suggestions(new TripSuggestions(std::move(answered)));
  // Registered after construction, because no shared_ptr to the object exists yet inside its
  // constructor.
  suggestions->search_.setDelegate(suggestions);
  return suggestions;
}

bool TripSuggestions::search(const std::shared_ptr<ui::TextField>& field, const std::string& keyword) {
  askedTag_ = field ? field->tag() : 0;
  typed_.ask(field, keyword);
  const bool sent = search_.suggestionSearch({textValueOf(Config::sharedConfig().ChooseCity()), keyword});
  platform::Console::log(sent ? "建议检索发送成功" : "建议检索发送失败");
  return sent;
}

void TripSuggestions::cancel() {
  typed_.forget();
  search_.cancel();
}

void TripSuggestions::setListening(bool listening) { listening_ = listening; }

void TripSuggestions::onGetSuggestionResult(mapkit::SuggestionSearch&, const mapkit::SuggestionResult& result,
                                            int error) {
  if (!listening_ || !typed_.isAnsweredBy(result.keyword)) return;
  if (error != 0) {
    platform::Console::log("抱歉，未找到结果");
    return;
  }
  // The two lists are read side by side by index, so differing lengths make the reply unusable.
  if (result.ptList.empty() || result.keyList.size() != result.ptList.size()) return;
  if (answered_) answered_(askedTag_, result);
}
