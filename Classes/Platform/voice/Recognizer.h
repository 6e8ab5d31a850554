#pragma once

#include "voice/RecognitionParameters.h"
#include "voice/RecognitionResults.h"

#include <functional>

namespace voice {

// The engine behind the recognizer dialog: it listens from start() until it
// hands its results to the finish callback (once) or is cancelled. A
// recognizer that hears speech replaces the typed one through
// RecognizerClient::setRecognizerMaker; the dialog stays the same.
class Recognizer {
 public:
  using Finish = std::function<void(RecognitionResults results)>;

  virtual ~Recognizer() = default;

  virtual void start(const RecognitionParameters& parameters, Finish finish) = 0;
  virtual void cancel() = 0;
  virtual bool isListening() const = 0;
  // Whether what is "said" is typed by the rider into the dialog, which
  // then shows a text field for it.
  virtual bool takesTypedSpeech() const = 0;
  // The rider's typed (or scripted) speech; false when the recognizer does
  // not take typed speech or is not listening.
  virtual bool hear(const std::string& text) = 0;
};

}  // namespace voice
