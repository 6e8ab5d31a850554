/*
 * Holds one pending callback from start until hear or cancel clears it; its presence is what
 * counts as listening. The property stored by start picks the shape of the results.
 */
#include "voice/TypedRecognizer.h"

#include "voice/RecognizerClient.h"

namespace voice {

namespace {

bool isBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void TypedRecognizer::start(const RecognitionParameters& parameters, Finish finish) {
  property_ = parameters.recognitionProperty;
  finish_ = std::move(finish);
}

void TypedRecognizer::cancel() { finish_ = nullptr; }

bool TypedRecognizer::hear(const std::string& text) {
  if (!finish_) return false;
  // The callback may end the dialog that owns this recognizer.
  Finish finish = std::move(finish_);
  // A moved-from std::function has no specified state, so it is emptied explicitly before the
  // callback can ask isListening.
  finish_ = nullptr;
  finish(resultsFor(text, property_));
  return true;
}

RecognitionResults TypedRecognizer::resultsFor(const std::string& text, int recognitionProperty) {
  RecognitionResults results = RecognitionResults::array();
  if (isBlank(text)) return results;
  // For "hi", input mode gives [[{"hi":1}]] and any other property gives ["hi"].
  if (recognitionProperty == RecognizerClient::kInputModeProperty) {
    RecognitionResults candidate = RecognitionResults::object();
    candidate[text] = 1;
    results.push_back(RecognitionResults::array({candidate}));
  } else {
    results.push_back(text);
  }
  return results;
}

}  // namespace voice
