#pragma once

#include "voice/RecognitionResults.h"

namespace voice {

class RecognizerDialog;

// Hears how a recognizer dialog ended. A cancelled dialog ends without it.
class RecognizerDelegate {
 public:
  virtual ~RecognizerDelegate() = default;
  // The dialog closed with the recognition's results (possibly none).
  virtual void onEndWithViews(RecognizerDialog& dialog, const RecognitionResults& results) = 0;
};

}  // namespace voice
