#pragma once

#include <nlohmann/json.hpp>

namespace voice {

// What a recognition ends with. In the usual modes: a list of texts, best
// first. In input mode (RecognizerClient::kInputModeProperty): a list of
// items, each a list of candidates, each candidate an object whose one key
// is the candidate's text. Objects keep their keys in the order given, so
// "the first key" of a candidate is the one the recogniser put first.
using RecognitionResults = nlohmann::ordered_json;

}  // namespace voice
