#pragma once

#include <functional>
#include <memory>
#include <string>

#include "LatestTypedText.h"
#include "mapkit/SuggestionSearch.h"

namespace ui {
class TextField;
}

// The trip page's place-name suggestions, asked as the rider types. A reply
// is handed on only while it answers the text its field holds
// (`LatestTypedText`), with that field's tag, so a late reply never fills a
// field the rider or the page has changed since. Replies reach the page only
// while it listens (it is shown).
class TripSuggestions : public mapkit::SuggestionSearchDelegate, public std::enable_shared_from_this<TripSuggestions> {
 public:
  // The field tag the search was asked for, and the places (at least one).
  using Answered = std::function<void(int fieldTag, const mapkit::SuggestionResult& result)>;

  static std::shared_ptr<TripSuggestions> make(Answered answered);

  // Sends a search for the keyword in the configured city (ChooseCity) on
  // behalf of the field; false when it could not be sent.
  bool search(const std::shared_ptr<ui::TextField>& field, const std::string& keyword);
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
  LatestTypedText typed_;
};
