#pragma once

#include "voice/Recognizer.h"

namespace voice {

// The recognizer of a computer without a speech recogniser: what was said
// is the text the rider types (or a script gives). Blank text is a
// recognition with no result. In input mode the text comes back as one
// item with one candidate.
class TypedRecognizer : public Recognizer {
 public:
  void start(const RecognitionParameters& parameters, Finish finish) override;
  void cancel() override;
  bool isListening() const override { return static_cast<bool>(finish_); }
  bool takesTypedSpeech() const override { return true; }
  bool hear(const std::string& text) override;

  // The results a recognition of the text gives with the property.
  static RecognitionResults resultsFor(const std::string& text, int recognitionProperty);

 private:
  Finish finish_;
  int property_ = 0;
};

}  // namespace voice
