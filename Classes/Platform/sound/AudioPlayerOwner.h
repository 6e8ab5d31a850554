#pragma once

#include <memory>

namespace sound {

class AudioPlayer;

// Something on screen that may be playing a sound of its own (a reminder
// panel ringing its tone), so that whoever takes it away can silence it
// without knowing its class.
class AudioPlayerOwner {
 public:
  virtual ~AudioPlayerOwner() = default;
  // The player, or null when there is none.
  virtual const std::shared_ptr<AudioPlayer>& audioPlayer() const = 0;
};

}  // namespace sound
