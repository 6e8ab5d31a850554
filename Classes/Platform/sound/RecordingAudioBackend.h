#pragma once

#include "sound/AudioBackend.h"

#include <map>
#include <string>

namespace sound {

// The headless audio device: nothing is heard; a play lasts its files's
// length times the number of plays on the main run loop's clock, so that
// "is playing" answers as a real device would, also on a virtual clock.
class RecordingAudioBackend : public AudioBackend {
 public:
  PlaybackId play(const std::string& path, double volume, int plays) override;
  bool isPlaying(PlaybackId id) const override;
  void stop(PlaybackId id) override;
  double duration(const std::string& path) const override;

 private:
  struct Playback {
    double endsAt = 0;
    bool stopped = false;
  };

  std::map<PlaybackId, Playback> playbacks_;
  PlaybackId next_ = 1;
};

}  // namespace sound
