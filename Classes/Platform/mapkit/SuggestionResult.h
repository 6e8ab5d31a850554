#pragma once

#include "Coordinate2D.h"

#include <optional>
#include <string>
#include <vector>

namespace mapkit {

// What a city's place-name suggestions are asked with.
struct SuggestionSearchOption {
  std::string cityname;
  std::string keyword;
};

// The places whose names suit a typed text: names and coordinates of equal
// length, best first, and the keyword they answer, so that a late answer
// can be told from the one wanted.
struct SuggestionResult {
  std::string keyword;
  std::vector<std::string> keyList;
  std::vector<Coordinate2D> ptList;

  // The result in a reply body ({"keyList": [...], "ptList": [[lon, lat], ...]}),
  // or nothing when the body is not one.
  static std::optional<SuggestionResult> fromJson(const std::string& text);
};

}  // namespace mapkit
