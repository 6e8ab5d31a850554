#pragma once

#include "voice/Recognizer.h"

#include <functional>
#include <memory>
#include <string>

namespace voice {

// The voice kit's client: its library version, the recognition property of
// the recognition started last (what pages ask to tell input mode from the
// others), and the maker of the recognizer each dialog uses.
class RecognizerClient {
 public:
  using RecognizerMaker = std::function<std::unique_ptr<Recognizer>()>;

  // The property under which a recognition returns candidate lists.
  static constexpr int kInputModeProperty = 20000;
  static constexpr const char* kLibraryVersion = "typed-1.0";

  static RecognizerClient& shared();
  // A fresh client (for tests).
  static void resetShared();

  const std::string& libVersion() const { return libVersion_; }
  int recognitionProperty() const { return recognitionProperty_; }
  void setRecognitionProperty(int property) { recognitionProperty_ = property; }

  std::unique_ptr<Recognizer> makeRecognizer() const;
  // Null brings back the typed recognizer.
  void setRecognizerMaker(RecognizerMaker maker) { maker_ = std::move(maker); }

 private:
  std::string libVersion_ = kLibraryVersion;
  int recognitionProperty_ = 0;
  RecognizerMaker maker_;
};

}  // namespace voice
