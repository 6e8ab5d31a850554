#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "mapkit/SuggestionSearch.h"

// The trip page's place-name suggestions. Each search remembers the field
// it was asked for and its keyword; a reply is handed on only when it
// answers the latest search, with that field's tag, so a late reply never
// fills the field the rider has moved on to. Replies reach the page only
// while it listens (it is shown).
class TripSuggestions : public mapkit::SuggestionSearchDelegate,
                        public std::enable_shared_from_this<TripSuggestions> {
 public:
  // The field tag the search was asked for, and the places (at least one).
  using Answered = std::function<void(int fieldTag, const mapkit::SuggestionResult& result)>;

  static std::shared_ptr<TripSuggestions> make(Answered answered);

  // Sends a search for the keyword in the configured city (ChooseCity) on
  // behalf of the field; false when it could not be sent.
  bool search(int fieldTag, const std::string& keyword);
  // The rider is done with the list (a row chosen, return, the query, the
  // page left): a reply still on its way is dropped.
  void cancel();
  void setListening(bool listening);
  bool isListening() const { return listening_; }

  // mapkit::SuggestionSearchDelegate
  void onGetSuggestionResult(mapkit::SuggestionSearch&, const mapkit::SuggestionResult& result, int error) override;

 private:
  explicit TripSuggestions(Answered answered) : answered_(std::move(answered)) {}

  Answered answered_;
  mapkit::SuggestionSearch search_;
  bool listening_ = false;
  int askedTag_ = 0;
  // The keyword of the search whose reply is awaited, if any.
  std::optional<std::string> askedKeyword_;
};
