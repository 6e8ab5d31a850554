#pragma once

#include <memory>
#include <string>

#include "voice/RecognitionResults.h"

namespace voice {
class RecognizerDelegate;
class RecognizerDialog;
}  // namespace voice

// The voice input of the query pages: the recognizer dialog at the pages'
// origin, themed and started with BDVRSConfig's options, and the text its
// results stand for.
class VoiceInputDialog {
 public:
  static std::shared_ptr<voice::RecognizerDialog> start(std::weak_ptr<voice::RecognizerDelegate> delegate);
  // In input mode the candidates joined, else the best result (empty when none).
  static std::string recognisedText(const voice::RecognitionResults& results);
};
