#pragma once

#include "mapkit/SuggestionResult.h"

namespace mapkit {

class SuggestionSearch;

// What a place-name suggestion search tells its delegate, on the main run loop.
class SuggestionSearchDelegate {
 public:
  virtual ~SuggestionSearchDelegate() = default;
  // `error` is a SearchErrorCode: 0 when the result names at least one place,
  // ResultNotFound when it names none.
  virtual void onGetSuggestionResult(SuggestionSearch&, const SuggestionResult&, int /*error*/) {}
};

}  // namespace mapkit
