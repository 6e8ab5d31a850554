#pragma once

#include "sound/AudioBackend.h"

#include <memory>

namespace sound {

// Holds the audio device every player goes through: the recording one
// unless the application installs a real one at start-up.
class AudioOutput {
 public:
  static AudioBackend& backend();
  // The same device, for a holder that must reach it later even if another
  // was installed meanwhile or the process is ending.
  static std::shared_ptr<AudioBackend> sharedBackend();
  // Null puts the recording device back.
  static void setBackend(std::shared_ptr<AudioBackend> backend);
};

}  // namespace sound
