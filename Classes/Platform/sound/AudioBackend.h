#pragma once

#include <cstdint>
#include <string>

namespace sound {

// Where sound files are actually played. The headless build records the
// plays on the main run loop's clock; the desktop application puts a real
// audio device behind the same interface.
class AudioBackend {
 public:
  using PlaybackId = std::uint64_t;
  static constexpr PlaybackId kNoPlayback = 0;

  virtual ~AudioBackend() = default;
  // Starts the file at the volume (0 to 1), played `plays` times in a row;
  // kNoPlayback when it cannot be played.
  virtual PlaybackId play(const std::string& path, double volume, int plays) = 0;
  virtual bool isPlaying(PlaybackId id) const = 0;
  virtual void stop(PlaybackId id) = 0;
  // Seconds that one play of the file lasts; 0 when it cannot be read.
  virtual double duration(const std::string& path) const = 0;
};

}  // namespace sound
