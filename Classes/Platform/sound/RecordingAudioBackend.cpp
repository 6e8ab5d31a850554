/*
 * Imitates an audio device by noting when each play would end on the main run loop's clock and
 * comparing that with the time now.
 */
#include "sound/RecordingAudioBackend.h"

#include "RunLoop.h"
#include "sound/WavFile.h"

#include <algorithm>

namespace sound {

AudioBackend::PlaybackId RecordingAudioBackend::play(const std::string& path, double, int plays) {
  const double length = duration(path);
  // An unreadable file has length 0 and is refused. Otherwise, 2 seconds played 3 times from time
  // 10 ends at 16.
  if (length <= 0) return kNoPlayback;
  const PlaybackId id = next_++;
  playbacks_[id] = {platform::RunLoop::main().now() + length * std::max(1, plays), false};
  return id;
}

bool RecordingAudioBackend::isPlaying(PlaybackId id) const {
  auto found = playbacks_.find(id);
  if (found == playbacks_.end() || found->second.stopped) return false;
  return platform::RunLoop::main().now() < found->second.endsAt;
}

void RecordingAudioBackend::stop(PlaybackId id) {
  auto found = playbacks_.find(id);
  if (found != playbacks_.end()) found->second.stopped = true;
}

double RecordingAudioBackend::duration(const std::string& path) const { return WavFile::duration(path).value_or(0); }

}  // namespace sound
