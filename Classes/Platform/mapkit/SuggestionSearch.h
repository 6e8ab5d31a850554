#pragma once

#include "mapkit/MapServiceCall.h"
#include "mapkit/SuggestionSearchDelegate.h"

#include <memory>

namespace mapkit {

// The map kit's place-name suggestions: the places of a city whose names
// begin with or hold a typed text, asked of the map server in the
// background and answered through the delegate on the run loop. A newer
// search replaces a running one; a cancelled or destroyed search calls back
// no more.
class SuggestionSearch {
 public:
  SuggestionSearch() = default;
  ~SuggestionSearch();
  SuggestionSearch(const SuggestionSearch&) = delete;
  SuggestionSearch& operator=(const SuggestionSearch&) = delete;

  // Held weakly; a cleared or gone delegate hears nothing.
  void setDelegate(std::weak_ptr<SuggestionSearchDelegate> delegate) { delegate_ = std::move(delegate); }
  // False, and nothing sent, for an empty city or keyword or when the map
  // kit has no server.
  bool suggestionSearch(const SuggestionSearchOption& option);
  void cancel();
  bool isSearching() const;

 private:
  void answered(const std::string& keyword, const std::string& body, SearchErrorCode code);

  std::weak_ptr<SuggestionSearchDelegate> delegate_;
  MapServiceCall call_;
};

}  // namespace mapkit
