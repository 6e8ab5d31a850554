#pragma once

#include <string>

namespace voice {

// What a recognition is started with. The keys are deployment values the
// kit checks against its service; the typed recognizer needs none.
struct RecognitionParameters {
  std::string apiKey;
  std::string secretKey;
  // Language understanding of the recognised text.
  bool nluEnabled = false;
  int language = 0;
  int recognitionProperty = 1;
  // 1 shows the text while it is recognised, 0 only at the end.
  int resultShowMode = 1;
  // The tones when recording starts and ends.
  bool recordPlayTones = true;
  bool tipsOnStart = false;
  bool tipAfterSilence = false;
  bool helpButtonOnSilence = false;
};

}  // namespace voice
